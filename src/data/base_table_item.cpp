/*
 * Logs a warning when a table cell holds a space, naming the row's class through ItemClassName;
 * the text itself is left unchanged.
 */
#include "data/base_table_item.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace {
void WarnSpace(const char* cls, const std::string& str) {
    if (str.find(' ') != std::string::npos)
        engine::Log::Warning(fmt::format("【{0}】内容中含有空格，速确认{1}", cls, str));
}
}  // namespace

void BaseTableItem::CheckInput(const std::string& str) const {
    WarnSpace(ItemClassName(), str);
}
void BaseTextItem::CheckInput(const std::string& str) const {
    WarnSpace(ItemClassName(), str);
}
