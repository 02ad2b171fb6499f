#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
struct DictionaryEntry;

enum class ValueType { Null, Bool, Integer, Real, Text, Array, Dictionary };

using Array = std::vector<Value>;

/// A dictionary key: a text, or an integer, which stands for its decimal digits.
/// It only borrows a text, so it is for passing and never for keeping.
class Key {
public:
    Key(const char* text) : text_(text) {}
    Key(std::string_view text) : text_(text) {}
    Key(const std::string& text) : text_(text) {}
    template <std::integral Integer>
    Key(Integer number) : digits_(std::to_string(number))
    {
    }

    std::string_view text() const { return digits_.empty() ? text_ : digits_; }

private:
    std::string_view text_;
    std::string digits_;
};

/// Values by key, in the order in which they were first set. A copy is deep.
/// Adding or removing a key spoils the pointers and references handed out before.
class Dictionary {
public:
    Dictionary();
    Dictionary(std::initializer_list<DictionaryEntry> entries);
    // Out of line, because an entry is not a complete type yet.
    Dictionary(const Dictionary& other);
    Dictionary(Dictionary&& other) noexcept;
    Dictionary& operator=(const Dictionary& other);
    Dictionary& operator=(Dictionary&& other) noexcept;
    ~Dictionary();

    /// The null value when the key is missing, which reads as 0, false, "" or an empty container.
    const Value& get(const Key& key) const;
    /// Null when the key is missing.
    const Value* find(const Key& key) const;
    Value* find(const Key& key);
    bool contains(const Key& key) const { return find(key) != nullptr; }

    /// A key that is already there keeps its place in the order.
    Value& set(const Key& key, Value value);
    void remove(const Key& key);

    std::size_t size() const { return byKey_.size(); }
    bool empty() const { return byKey_.empty(); }
    const DictionaryEntry* begin() const;
    const DictionaryEntry* end() const;

    /// The order does not count.
    bool operator==(const Dictionary& other) const;

private:
    /// Where the key is, or would be, in `byKey_`.
    std::size_t rankOf(std::string_view key) const;
    bool isAt(std::size_t rank, std::string_view key) const;

    std::vector<DictionaryEntry> entries_;
    /// Indices into `entries_`, sorted by key.
    std::vector<std::size_t> byKey_;
};

/// One dynamic value, as found in property lists and map properties.
///
/// Every `as...` reader accepts every type. A text reads as a number by its leading digits, whatever
/// the locale; what holds no number reads as 0, and an integer out of range stops at the limit.
class Value {
public:
    using Type = ValueType;

    Value() = default;
    Value(bool flag) : data_(flag) {}
    template <std::integral Integer>
    Value(Integer number) : data_(static_cast<std::int64_t>(number))
    {
    }
    /// Keeps the float's shortest decimal form, so that 0.1F is written as "0.1".
    Value(float number);
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(Array array) : data_(std::move(array)) {}
    Value(Dictionary dictionary) : data_(std::move(dictionary)) {}
    /// Stops a pointer from passing for a bool.
    Value(const void*) = delete;

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isText() const { return type() == Type::Text; }
    bool isArray() const { return type() == Type::Array; }
    bool isDictionary() const { return type() == Type::Dictionary; }

    /// A text is false when it is empty, "0" or "false".
    bool asBool() const;
    /// Cuts a fraction towards zero.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    /// A number or a bool is spelt out; null and containers give "".
    std::string asString() const;
    /// Empty for any other type.
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    /// For changing a container in place. Null for any other type.
    Array* array() { return std::get_if<Array>(&data_); }
    Dictionary* dictionary() { return std::get_if<Dictionary>(&data_); }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary> data_;
};

struct DictionaryEntry {
    std::string key;
    Value value;
};

} // namespace engine
