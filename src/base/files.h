// Whole files, read at once and replaced atomically, and the way to the game's content.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace sb {

// Empty when the file is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::size_t maxBytes = 64 << 20);

// Whatever happens on the way, even a crash or a full disk, the file afterwards holds either its
// old or its new bytes. A new file can be read by its owner only.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file,
                                                  std::string_view bytes);

// The content/ folder nearest above the running program.
const std::filesystem::path& ContentFolder();

// Every .json file in a folder and below it, in the order of their paths.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder);

}  // namespace sb
