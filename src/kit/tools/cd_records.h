#pragma once
// Small records pairing a few values, read from table texts and carried through the game: kill
// records, attribute texts, speed groups, weighted choices. Plain copyable values; hold them in
// a std::shared_ptr where several places must share one record.
#include <cstdint>
#include <string>

#include "kit/tools/i_get_probability.h"
#include "kit/tools/int_point.h"

class CD_Int_Float final : public IGetProbability {
  public:
    std::string name;
    int32_t intValue = 0;
    float floatValue = 0;

    CD_Int_Float() = default;
    // The name reads "<int> - <float>".
    CD_Int_Float(int32_t iv, float fv);

    int32_t x() const { return intValue; }
    void x(int32_t v) { intValue = v; }
    int32_t id() const { return intValue; }
    void id(int32_t v) { intValue = v; }
    int32_t group() const { return intValue; }
    void group(int32_t v) { intValue = v; }
    int32_t level() const { return intValue; }
    void level(int32_t v) { intValue = v; }
    float y() const { return floatValue; }
    void y(float v) { floatValue = v; }
    float rate() const { return floatValue; }
    void rate(float v) { floatValue = v; }
    float speed() const { return floatValue; }
    void speed(float v) { floatValue = v; }

    float GetProbability() const override { return floatValue; }
    std::string ToString() const;
};

class CD_Int_Long final {
  public:
    int32_t intValue = 0;
    int64_t longValue = 0;
    CD_Int_Long() = default;
    CD_Int_Long(int32_t iv, int64_t lv) : intValue(iv), longValue(lv) {}
    std::string ToString() const;
};

class CD_String_Float final : public IGetProbability {
  public:
    std::string stringValue;
    float floatValue = 0;
    CD_String_Float() = default;
    CD_String_Float(std::string sv, float fv) : stringValue(std::move(sv)), floatValue(fv) {}
    float GetProbability() const override { return floatValue; }
    // "name-float": the float only when there are exactly two parts.
    static CD_String_Float Analysis_String_Float(const std::string& str, float defaultFloat);
};

class CD_String_Int final {
  public:
    std::string stringValue;
    int32_t intValue = 0;
    CD_String_Int() = default;
    CD_String_Int(std::string sv, int32_t iv) : stringValue(std::move(sv)), intValue(iv) {}

    const std::string& Name() const { return stringValue; }
    void Name(std::string v) { stringValue = std::move(v); }
    int32_t Value() const { return intValue; }
    void Value(int32_t v) { intValue = v; }
    int32_t Amount() const { return intValue; }
    void Amount(int32_t v) { intValue = v; }
    int32_t Level() const { return intValue; }
    void Level(int32_t v) { intValue = v; }
};

class CD_String_Int_Float final : public IGetProbability {
  public:
    std::string stringValue;
    int32_t intValue = 0;
    float floatValue = 0;
    CD_String_Int_Float() = default;
    CD_String_Int_Float(std::string sv, int32_t iv, float fv)
        : stringValue(std::move(sv)), intValue(iv), floatValue(fv) {}
    float GetProbability() const override { return floatValue; }
    CD_String_Int GetStringAndInt() const { return {stringValue, intValue}; }
    // "name-float-int", "name-float" or "name"; more parts are logged and keep only the name.
    static CD_String_Int_Float Analysis_String_Float_Int(const std::string& str, float defaultFloat,
                                                         int32_t defaultInt);
};

class CD_String_Int_Int final {
  public:
    std::string stringValue;
    int32_t intValue_1 = 0;
    int32_t intValue_2 = 0;
    CD_String_Int_Int() = default;
    CD_String_Int_Int(std::string sv, int32_t i1, int32_t i2)
        : stringValue(std::move(sv)), intValue_1(i1), intValue_2(i2) {}
    IntPoint GetIntPoint() const { return {intValue_1, intValue_2}; }
    // "name-int-int", "name-int" or "name"; more parts are logged and keep only the name.
    static CD_String_Int_Int Analysis_String_Int_Int(const std::string& str,
                                                     int32_t defaultIntValue_1,
                                                     int32_t defaltIntValue_2);
};

class CD_String_String_Int final {
  public:
    std::string string_1;
    std::string string_2;
    int32_t intValue = 0;
    CD_String_String_Int() = default;
    CD_String_String_Int(std::string s1, std::string s2, int32_t iv)
        : string_1(std::move(s1)), string_2(std::move(s2)), intValue(iv) {}
};
