#pragma once
// The base of every table row record.
#include <string>

class BaseTableItem {
  public:
    virtual ~BaseTableItem() = default;
    // A space in a cell is usually a typing slip: warn, and use the cell all the same.
    void CheckInput(const std::string& str) const;
    // The row record's class name, for the warning.
    virtual const char* ItemClassName() const = 0;
};

// The same as BaseTableItem; no table derives from it.
class BaseTextItem {
  public:
    virtual ~BaseTextItem() = default;
    void CheckInput(const std::string& str) const;
    virtual const char* ItemClassName() const = 0;
};
