/*
 * Keeps texts as rows of one data table, where owner and scope set one bag apart from another and
 * the key names a text within it. Each method runs a single statement with that pair bound, and
 * nothing is cached between calls. A key without a row gives none, which differs from a stored
 * empty text.
 */
#include "server/store/data_bag.h"

#include <algorithm>

#include "server/store/store.h"

namespace sb {

std::optional<std::string> DataBag::Text(std::string_view key) const {
  const auto row = store->First("SELECT value FROM data WHERE owner = ? AND scope = ? AND key = ?",
                                {owner, scope, key});
  return row ? std::optional(row->Text(0)) : std::nullopt;
}

TextMap DataBag::Texts(const std::vector<std::string>& keys) const {
  TextMap texts;
  for (const Row& row :
       store->Rows("SELECT key, value FROM data WHERE owner = ? AND scope = ?", {owner, scope})) {
    const std::string key = row.Text(0);
    if (keys.empty() || std::ranges::count(keys, key)) texts[key] = row.Text(1);
  }
  return texts;
}

int DataBag::Size() const {
  return store->First("SELECT count(*) FROM data WHERE owner = ? AND scope = ?", {owner, scope})
      ->Int(0);
}

std::int64_t DataBag::Bytes() const {
  // The length of a text counts characters, so the casts make it bytes: "é" is 1 character but 2
  // bytes in UTF-8. A sum over no rows is null, which coalesce turns into 0.
  return store
      ->First(R"(SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0)
                 FROM data WHERE owner = ? AND scope = ?)",
              {owner, scope})
      ->Long(0);
}

void DataBag::SetText(std::string_view key, std::string_view text) const {
  store->Run("REPLACE INTO data VALUES (?, ?, ?, ?)", {owner, scope, key, text});
}

void DataBag::Remove(std::string_view key) const {
  store->Run("DELETE FROM data WHERE owner = ? AND scope = ? AND key = ?", {owner, scope, key});
}

}  // namespace sb
