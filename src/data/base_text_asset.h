#pragma once
// Tables are components: InitData builds a table's rows from its CSV file, Init registers it as
// the one instance of its kind. The controllers above them run either stage for every table in
// their subtree.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class CSVReader;

class BaseTextAsset : public BaseNode {
  public:
    virtual void Init() {}
    virtual void InitData() {}

    // The faults of the last InitData, one message each; the rows are left empty when there is
    // any, since a broken file cannot make a table.
    const std::vector<std::string>& loadFaults() const { return loadFaults_; }

  protected:
    bool WantsUpdate() const override { return false; }
    std::vector<std::string> loadFaults_;
};

class BaseTextAssetController : public BaseNode {
    INKBLADE_COMPONENT(BaseTextAssetController)
  public:
    static inline engine::Ref<BaseTextAssetController> instance;
    virtual void Init();
    virtual void EditorInit();

  protected:
    bool WantsUpdate() const override { return false; }
    std::vector<BaseTextAsset*> Tables() const;
};

class TextAssetController : public BaseTextAssetController {
    INKBLADE_COMPONENT(TextAssetController)
  public:
    static inline engine::Ref<TextAssetController> instance;
    void Init() override;
};

// The text of a table's source file for its messages: the path as found, or the name asked for.
std::string TableFileLabel(const CSVReader& reader, const std::string& filePath);
