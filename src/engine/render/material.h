#pragma once
// A material: a named effect with named colour, float and int parameters. The renderer knows
// the effects "melt" (reads _MeltSpeed, _StartTime, _UseMelt) and "fog" (reads _Color).
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Material {
  public:
    explicit Material(std::string effect = "") : effect_(std::move(effect)) {}
    const std::string& effect() const { return effect_; }

    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    void SetInt(const std::string& name, int v) { ints_[name] = v; }
    Color GetColor(const std::string& name) const {
        auto it = colors_.find(name);
        return it == colors_.end() ? Color::white() : it->second;
    }
    float GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.f : it->second;
    }
    int GetInt(const std::string& name) const {
        auto it = ints_.find(name);
        return it == ints_.end() ? 0 : it->second;
    }
    bool HasProperty(const std::string& name) const {
        return colors_.count(name) || floats_.count(name) || ints_.count(name);
    }

  private:
    std::string effect_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
};

}  // namespace engine
