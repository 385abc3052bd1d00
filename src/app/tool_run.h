// Runs one of the exporters from start to end, without a window and as fast as it can.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sb {

struct DeviceOptions;

std::vector<std::string> ToolNames();

// Returns the folder that the tool has written to. Throws std::runtime_error when it has failed.
std::filesystem::path RunTool(const std::string& name, DeviceOptions deviceOptions);

}  // namespace sb
