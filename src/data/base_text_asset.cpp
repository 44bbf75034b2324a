/*
 * Runs one load stage over the tables below a controller's node: Init registers them, EditorInit
 * builds their rows. Neither stage starts the other.
 */
#include "data/base_text_asset.h"

#include "data/csv_reader.h"

std::vector<BaseTextAsset*> BaseTextAssetController::Tables() const {
    if (!node()) return {};
    // Inactive table nodes count too: a table is data, not something shown.
    return node()->GetComponentsInChildren<BaseTextAsset>(true);
}

void BaseTextAssetController::Init() {
    instance = this;
    for (BaseTextAsset* t : Tables())
        t->Init();
}

void BaseTextAssetController::EditorInit() {
    for (BaseTextAsset* t : Tables())
        t->InitData();
}

void TextAssetController::Init() {
    // This `instance` hides the base class's own, which the base Init sets, so both are needed.
    instance = this;
    BaseTextAssetController::Init();
}

std::string TableFileLabel(const CSVReader& reader, const std::string& filePath) {
    return reader.sourcePath.empty() ? filePath : reader.sourcePath;
}
