/*
 * Builds a Value tree from YAML by pulling libyaml events one at a time. Advance replaces the
 * single current event and moves _source to its line. ParseValue expects the first event of its
 * value to be current and leaves the last one current, which is what lets it call itself for lists
 * and maps. Anchored values are remembered by name and copied in where an alias asks for them.
 */
#include <map>

#include <fmt/core.h>
#include <yaml.h>

#include "engine/data/Documents.h"

namespace vantrel {
namespace {

constexpr int MAX_DEPTH = 200;

std::string ToString(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

class YamlParser {
public:
    YamlParser(std::string_view text, std::string_view file) : _source(Source::InFile(file)) {
        yaml_parser_initialize(&_parser);
        // An empty view may hold a null pointer, which libyaml does not accept. The parser reads
        // the text in place, so the text must outlive it.
        const char* const bytes = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(bytes), text.size());
    }

    ~YamlParser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;

    Value ParseDocument() {
        Advance();
        // The first event opens the stream. The second either ends it, for a file with no content,
        // or opens a document.
        if (Advance() == YAML_STREAM_END_EVENT) {
            Value nothing;
            nothing.source = _source;
            return nothing;
        }
        Advance();
        Value document = ParseValue(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) throw DataError(_source, "a file holds only one document");
        return document;
    }

private:
    yaml_event_type_t Advance() {
        // The event owns its strings, so it is freed before the next one overwrites it. Whatever
        // is needed from it must be copied out before advancing.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            _source.line = static_cast<int>(_parser.problem_mark.line) + 1;
            throw DataError(_source, _parser.problem ? _parser.problem : "not valid YAML");
        }
        _source.line = static_cast<int>(_event.start_mark.line) + 1;
        return _event.type;
    }

    Value ParseValue(int depth) {
        // Bounds the recursion, so deep nesting gives an error and does not exhaust the stack.
        if (depth > MAX_DEPTH) throw DataError(_source, "nested too deeply");
        if (_event.type == YAML_ALIAS_EVENT) return Alias(ToString(_event.data.alias.anchor));

        const Source start = _source;
        std::string anchor;
        Value value;
        if (_event.type == YAML_SCALAR_EVENT) {
            anchor = ToString(_event.data.scalar.anchor);
            value = ParseScalar();
        } else if (_event.type == YAML_SEQUENCE_START_EVENT) {
            anchor = ToString(_event.data.sequence_start.anchor);
            value = Value::List();
            while (Advance() != YAML_SEQUENCE_END_EVENT) value.Append(ParseValue(depth + 1));
        } else {
            anchor = ToString(_event.data.mapping_start.anchor);
            value = ParseMap(depth);
        }

        value.source = start;
        // Stored only once the value is complete, so an alias inside its own anchor does not find
        // it. A later anchor of the same name replaces the earlier one.
        if (!anchor.empty()) _anchors[anchor] = value;
        return value;
    }

    Value ParseScalar() const {
        std::string text(reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length);
        // Quoted scalars become Text, so "12" in quotes is refused as a number while a plain 12 is
        // accepted.
        if (_event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE) return Value(std::move(text));
        return text.empty() || text == "~" || text == "null" ? Value() : Value(Value::Kind::Bare, std::move(text));
    }

    Value ParseMap(int depth) {
        Value map = Value::Map();
        Value merged;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const Value keyValue = ParseValue(depth + 1);
            const std::string& key = keyValue.AsText();
            if (map.Find(key) || (key == "<<" && !merged.IsNull()))
                keyValue.Fail(fmt::format("duplicate key '{}'", key));
            Advance();
            Value item = ParseValue(depth + 1);
            if (key == "<<") {
                merged = std::move(item);
            } else {
                map.Set(key, std::move(item));
            }
        }

        // Merging waits until the map's own keys are in, so they win wherever "<<" stands. Among
        // several bases the earlier wins: own b: 2 with bases {a: 1, b: 1} and {a: 9} gives b: 2,
        // a: 1.
        for (const Value& base : merged.IsList() ? merged.AsList() : std::vector{merged}) {
            if (base.IsNull()) continue;
            for (const std::string& key : base.Keys()) {
                if (!map.Find(key)) map.Set(key, base.At(key));
            }
        }
        return map;
    }

    Value Alias(const std::string& name) const {
        const auto found = _anchors.find(name);
        if (found == _anchors.end()) throw DataError(_source, fmt::format("no anchor is named '{}'", name));
        return found->second;
    }

    yaml_parser_t _parser{};
    yaml_event_t _event{};
    Source _source;
    std::map<std::string, Value> _anchors;
};

}  // namespace

Value ParseYaml(std::string_view text, std::string_view file) {
    Value document = YamlParser(text, file).ParseDocument();
    if (document.IsMap()) {
        // Loops over a copy, because Remove changes the document's own keys. Aliases to anchors
        // under these keys already hold their copies.
        for (const std::string& key : std::vector(document.Keys())) {
            if (key.starts_with('_')) document.Remove(key);
        }
    }
    return document;
}

}  // namespace vantrel
