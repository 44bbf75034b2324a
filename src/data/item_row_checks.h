#pragma once
// Checks the weighted item tables (skills, equipment) make alike while they build a row.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/table_sheet.h"

namespace item_row_checks {

// The quality column of data row i, read by the item's SetRare: a whole number of 1 or more,
// since a quality of 0 or below would weigh without bound (or against) in every draw.
template <class Item>
void ReadQuality(TableSheet& sheet, size_t i, Item& item) {
    const std::string& cell = sheet.Cell(i, "品质");
    if (!item.SetRare(cell))
        sheet.Fault(i, "品质", TableSheet::NotANumber(cell, true));
    else if (item.rare <= 0)
        sheet.Fault(i, "品质", "the quality must be 1 or more, not " + cell);
}

// An effect name the game does not know would silently do nothing, so it is warned about;
// `number` is the effect's column number (效果-1, 效果-2, ...).
void WarnUnknownEffectName(const std::string& itemName, int32_t number,
                           const std::string& effectName);

}  // namespace item_row_checks
