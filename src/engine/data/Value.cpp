/*
 * Keeps a document as a tree of tagged values and gives typed reads of it. A bare scalar keeps its
 * text, and the reader's choice of method decides whether it counts as a number, a flag or a text.
 * Reads that do not fit end in Fail, which throws with the value's own source. A map is two
 * parallel vectors, keys and items, matched by index, so whatever changes one must change the
 * other.
 */
#include "engine/data/Value.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <set>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace vantrel {

Source Source::InFile(std::string_view name, int line) {
    static std::mutex mutex;
    // Never destroyed, so the pointers held by sources stay good even while statics are torn down.
    // A set does not move its elements when it grows.
    static auto& names = *new std::set<std::string>();
    const std::scoped_lock lock(mutex);
    return {&*names.emplace(name).first, line};
}

std::string Source::Describe(std::string_view message) const {
    if (!file) return std::string(message);
    return line > 0 ? fmt::format("{}:{}: {}", *file, line, message) : fmt::format("{}: {}", *file, message);
}

Value::Value(float number) : _kind(Kind::Number), _number(number) {
    char digits[32];
    // Goes through the shortest decimal text, so 0.1f is kept as 0.1 and not as 0.10000000149.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, _number);
}

Value Value::List(std::vector<Value> items) {
    Value list(Kind::List);
    list._items = std::move(items);
    return list;
}

bool Value::AsBool() const {
    if (_kind == Kind::Bool) return _integer != 0;
    if (_kind == Kind::Bare && (_text == "true" || _text == "false")) return _text == "true";
    FailExpecting("true or false");
}

int64_t Value::AsInteger() const {
    if (_kind == Kind::Integer) return _integer;
    if (_kind == Kind::Bare) {
        if (const std::optional<int64_t> integer = Strings::ParseInteger(_text)) return *integer;
    }
    FailExpecting("a whole number");
}

double Value::AsNumber() const {
    if (_kind == Kind::Number) return _number;
    if (_kind == Kind::Integer) return static_cast<double>(_integer);
    if (_kind == Kind::Bare) {
        if (const std::optional<double> number = Strings::ParseNumber(_text)) return *number;
    }
    FailExpecting("a number");
}

float Value::AsFloat() const {
    const auto number = static_cast<float>(AsNumber());
    // Checked after narrowing, so 1e39, which is finite as a double, fails as well.
    if (!std::isfinite(number)) Fail("the number is out of range");
    return number;
}

const std::string& Value::AsText() const {
    if (!IsText()) FailExpecting("a text");
    return _text;
}

const std::vector<Value>& Value::AsList() const {
    if (!IsList()) FailExpecting("a list");
    return _items;
}

const std::vector<std::string>& Value::Keys() const {
    if (!IsMap()) FailExpecting("a map");
    return _keys;
}

const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

const Value& Value::At(std::string_view key) const {
    const Value* item = Find(key);
    if (!item) Fail(fmt::format("'{}' is missing", key));
    return *item;
}

Value& Value::Append(Value item) {
    if (IsNull()) _kind = Kind::List;
    if (!IsList()) FailExpecting("a list");
    return _items.emplace_back(std::move(item));
}

Value& Value::Set(std::string_view key, Value item) {
    if (IsNull()) _kind = Kind::Map;
    if (!IsMap()) FailExpecting("a map");
    // A key that is already there keeps its place in the order. Find gives a const pointer, so its
    // index is used to reach the item for writing.
    if (const Value* existing = Find(key)) return _items[existing - _items.data()] = std::move(item);
    _keys.emplace_back(key);
    return _items.emplace_back(std::move(item));
}

void Value::Remove(std::string_view key) {
    const Value* existing = Find(key);
    if (!existing) return;
    const ptrdiff_t index = existing - _items.data();
    _keys.erase(_keys.begin() + index);
    _items.erase(_items.begin() + index);
}

void Value::Fail(std::string_view message) const {
    throw DataError(source, message);
}

void Value::FailExpecting(std::string_view expected) const {
    constexpr const char* FOUND[] = {"nothing", "a flag", "a number", "a number", "", "", "a list", "a map"};
    // FOUND is indexed by Kind and must follow its order. Its two empty entries belong to Text and
    // Bare, which show their own text instead.
    const std::string found =
        IsText() ? fmt::format("'{}'", Strings::Cut(_text, 0, 60)) : FOUND[static_cast<int>(_kind)];
    Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace vantrel
