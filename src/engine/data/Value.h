#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// A place in an authored file.
struct Source {
    const std::string* file = nullptr;  ///< Lives as long as the process. One address for each name.
    int line = 0;

    static Source InFile(std::string_view name, int line = 0);
    /// "file:line: message".
    std::string Describe(std::string_view message) const;
};

/// A file that cannot be used. The text has one line for each problem.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    DataError(Source source, std::string_view message) : std::runtime_error(source.Describe(message)) {}
};

/// A YAML or JSON document, or a piece of one. Asking for what it does not hold throws a `DataError` that names the
/// place. Maps keep their order.
class Value {
public:
    /// `Bare` is unquoted YAML, which is a text, a number or a flag depending on who asks.
    enum class Kind { Null, Bool, Integer, Number, Text, Bare, List, Map };

    Source source;

    Value() = default;
    explicit Value(Kind kind, std::string text = {}) : _kind(kind), _text(std::move(text)) {}
    Value(bool flag) : _kind(Kind::Bool), _integer(flag) {}
    Value(int integer) : _kind(Kind::Integer), _integer(integer) {}
    Value(int64_t integer) : _kind(Kind::Integer), _integer(integer) {}
    Value(double number) : _kind(Kind::Number), _number(number) {}
    /// Written with the fewest digits that read back as the same float.
    Value(float number);
    Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    static Value List(std::vector<Value> items = {});
    static Value Map() { return Value(Kind::Map); }

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsText() const { return _kind == Kind::Text || _kind == Kind::Bare; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const std::vector<Value>& AsList() const;

    /// A map's keys, and its values in the same order.
    const std::vector<std::string>& Keys() const;
    const std::vector<Value>& Items() const { return _items; }
    std::vector<Value>& Items() { return _items; }
    /// Null when this is not a map or lacks the key.
    const Value* Find(std::string_view key) const;
    const Value& At(std::string_view key) const;

    /// A null value becomes a list or a map with the first entry.
    Value& Append(Value item);
    Value& Set(std::string_view key, Value item);
    void Remove(std::string_view key);

    [[noreturn]] void Fail(std::string_view message) const;

private:
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _number = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Value> _items;
};

}  // namespace vantrel
