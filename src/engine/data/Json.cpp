/*
 * Converts JSON text to a `Value` tree and back, with nlohmann's ordered type in between so that
 * keys keep their order. `ParseJson` limits the depth during parsing, before `FromJson` recurses
 * over the result.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/data/Documents.h"

namespace vantrel {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 64;

Value FromJson(const Json& json, Source source) {
    Value value;
    if (json.is_object()) {
        value = Value::Map();
        for (const auto& [key, item] : json.items()) value.Set(key, FromJson(item, source));
    } else if (json.is_array()) {
        value = Value::List();
        for (const Json& item : json) value.Append(FromJson(item, source));
    } else if (json.is_string()) {
        value = json.get<std::string>();
    } else if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number_float() || (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX)) {
        // 9223372036854775807 still fits `int64_t` and stays an integer; one more becomes a double
        // and may lose precision.
        value = json.get<double>();
    } else if (json.is_number()) {
        value = json.get<int64_t>();
    }
    // Set last, because the branches assign the whole value. JSON null matches none of them and
    // leaves the default `Value`.
    value.source = source;
    return value;
}

Json Convert(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Integer: return value.AsInteger();
        // JSON has no word for the others, and one such field must not make a whole record unreadable.
        case Value::Kind::Number: return std::isfinite(value.AsNumber()) ? value.AsNumber() : 0.0;
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::Bare: {
            // With exceptions off, text that is not JSON gives a discarded value, which is neither
            // number nor boolean. So a bare 12 is written as a number, while 007 and yes become
            // strings.
            const Json literal = Json::parse(value.AsText(), nullptr, false);
            return literal.is_number() || literal.is_boolean() ? literal : Json(value.AsText());
        }
        case Value::Kind::List: {
            Json list = Json::array();
            for (const Value& item : value.Items()) list.push_back(Convert(item));
            return list;
        }
        case Value::Kind::Map: {
            Json map = Json::object();
            for (size_t i = 0; i < value.Keys().size(); ++i) map[value.Keys()[i]] = Convert(value.Items()[i]);
            return map;
        }
    }
    return nullptr;
}

}  // namespace

Value ParseJson(std::string_view text, std::string_view file) {
    const Source source = Source::InFile(file);
    const auto limitDepth = [source](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw DataError(source, "nested too deeply");
        return true;
    };
    try {
        return FromJson(Json::parse(text, limitDepth), source);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // Drops the library's "[json.exception...] " prefix and keeps at most 200 characters of
        // the reason.
        throw DataError(source, reason.substr(reason.find("] ") + 2, 200));
    }
}

std::string ToJson(const Value& value) {
    // `replace` puts U+FFFD where text is not valid UTF-8; the default handler would throw and
    // lose the whole document.
    return Convert(value).dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace vantrel
