/*
 * Carries out reading, writing and copying over the field list that a `Describe` filled, and keeps
 * the state of those runs. `Fields::Read` matches map keys to fields and passes each to
 * `Reader::Read`, which turns exceptions into reports. Nothing is thrown for them until `Finish`,
 * so a caller must end with it or look at `ProblemCount`.
 */
#include "engine/data/Fields.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace vantrel {

void Fields::Add(const Field& field) {
    if (_fields.empty()) _fields.reserve(16);
    _fields.push_back(field);
}

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

void Fields::Read(const Value& map, Reader& reader) const {
    // In an authored file, a key with nothing after it means a record with all its defaults.
    if (map.IsNull() && reader.GetMode() == Reader::Authored) return;

    const std::vector<std::string>& keys = map.Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const Value& item = map.Items()[i];
        if (const Field* field = Find(keys[i])) {
            reader.Read(field->address, *field->type, item);
        } else if (reader.GetMode() == Reader::Authored) {
            std::vector<std::string> known;
            for (const Field& other : _fields) known.emplace_back(other.name);
            reader.Report(item.source.Describe(
                fmt::format("unknown field '{}' (known: {})", keys[i], Strings::Join(known, ", "))));
        }
    }
}

void Fields::CheckRequired(Source source, Reader& reader) const {
    if (reader.GetMode() != Reader::Authored) return;
    for (const Field& field : _fields) {
        // `isSet` is true for types that have neither `empty()` nor a conversion to bool as a
        // class, so a required number always passes.
        if (field.need == Required && !field.type->isSet(field.address)) {
            reader.Report(source.Describe(fmt::format("the required field '{}' is not set", field.name)));
        }
    }
}

Value Fields::Write() const {
    Value map = Value::Map();
    for (const Field& field : _fields) map.Set(field.name, field.type->write(field.address));
    return map;
}

void Fields::CopyFrom(const Fields& from, Copier& copier) const {
    // Fields are paired by index below, and `copy` casts both addresses to one type, so the lists
    // must agree.
    if (from._fields.size() != _fields.size()) throw std::logic_error("Describe must always list the same fields");
    for (size_t i = 0; i < _fields.size(); ++i)
        _fields[i].type->copy(_fields[i].address, from._fields[i].address, copier);
}

void Reader::Read(void* field, const FieldType& type, const Value& value) {
    try {
        type.read(field, value, *this);
    } catch (const DataError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        // Other exceptions do not know their place in the document, so the value's source is added
        // here.
        Report(value.source.Describe(error.what()));
    }
}

Observable* Reader::Resolve(const Value& reference, bool (*)(Observable&)) {
    reference.Fail("only scenes and templates can refer to nodes");
}

void Reader::Report(std::string problem) {
    // Counted before anything is dropped: a fourth problem in a stored document raises the count
    // to 4 while three texts are kept.
    ++_problemCount;
    // A damaged save can be wrong in every entry, and the first few say enough.
    if (_mode == Stored && _problems.size() >= 3) return;
    if (std::ranges::find(_problems, problem) == _problems.end()) _problems.push_back(std::move(problem));
}

void Reader::Finish() const {
    if (!_problems.empty()) throw DataError(Strings::Join(_problems, "\n"));
}

std::shared_ptr<void> Copier::FindCopy(const void* original) const {
    // Originals are told apart by address, not by content, so equal but separate records stay
    // separate.
    const auto found = std::ranges::find(_copies, original, &decltype(_copies)::value_type::first);
    return found == _copies.end() ? nullptr : found->second;
}

void Copier::NoteCopy(const void* original, std::shared_ptr<void> copy) {
    _copies.emplace_back(original, std::move(copy));
}

}  // namespace vantrel
