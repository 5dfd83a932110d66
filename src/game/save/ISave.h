#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Object.h"

namespace vantrel {

/// How a record is loaded.
enum SaveAccess {
    PrivateCopy,  ///< The caller's own. Changes reach nobody else until it is saved.
    ReadOnly,     ///< May be the object that every reader shares: neither change it nor save it.
};

/// A piece of the player's progress, kept as one file in the data folder. Each record class has a static `Load` that
/// falls back to a fresh record, so callers never see a missing or damaged file.
class ISave : public Object, public std::enable_shared_from_this<ISave> {
public:
    /// The file's name.
    static std::string GetPath(std::string_view group, std::string_view ident);
    /// Also true for a record of this run whose file could not be written.
    static bool Exists(std::string_view group, std::string_view ident);
    /// Null when there is none. A file that cannot be read is logged and moved aside.
    static std::shared_ptr<ISave> Load(std::string_view group, std::string_view ident, SaveAccess access);

    /// The kind of record.
    virtual std::string_view GetGroup() const = 0;
    /// Which one of its kind.
    virtual std::string_view GetIdent() const = 0;
    virtual bool IsCacheAvailable() const { return true; }
    std::string GetPath() const { return GetPath(GetGroup(), GetIdent()); }

    /// Later loads see the record even if the file cannot be written, which is logged: it is then kept and written
    /// again until the disk takes it. To save it together with others, as a purchase does, use `SaveCommit`.
    virtual void Save();

    /// Shares nothing with this one.
    std::shared_ptr<ISave> DeepClone() const;
    /// For a listener that wants to keep the record: this very object if it came from a `Load`, else a copy.
    std::shared_ptr<ISave> Share();

protected:
    friend class SaveCommit;

    /// Right after the record is read from its file, before anyone sees it: values that would break play are brought
    /// back into range here, each with a log line.
    virtual void OnRead() {}
    /// Whether a file in which some fields are damaged still gives the fields that can be read, as for the stashes,
    /// whose loss would cost more than a field at its default. Such a file is copied aside first.
    virtual bool KeepsReadableFields() const { return false; }
    /// Copies the record's file aside before something that it holds is dropped, so that it can still be recovered.
    void KeepCopyAside() const;

    /// Just before the record is written, alone or with others.
    virtual void OnSaving() {}
    /// Once it has been written, or has failed to be.
    virtual void OnSaved() {}

    /// `T::GROUP` names the group.
    template <class T>
    static std::shared_ptr<T> LoadStored(std::string_view ident, SaveAccess access) {
        return std::dynamic_pointer_cast<T>(Load(T::GROUP, ident, access));
    }
};

/// A record of which the player has one. `T::GROUP` is also its ident.
template <class T>
class SingleSave : public ISave {
public:
    static std::shared_ptr<T> Load(SaveAccess access) {
        std::shared_ptr<T> stored = LoadStored<T>(T::GROUP, access);
        return stored ? stored : std::make_shared<T>();
    }

    std::string_view GetGroup() const override { return T::GROUP; }
    std::string_view GetIdent() const override { return T::GROUP; }
};

/// A record of which the player has one for each car.
template <class T>
class CarSave : public ISave {
public:
    std::string ident;  ///< The car's.

    explicit CarSave(std::string_view carIdent = {}) : ident(carIdent) {}

    static std::shared_ptr<T> Load(std::string_view carIdent, SaveAccess access) {
        std::shared_ptr<T> stored = LoadStored<T>(carIdent, access);
        return stored ? stored : std::make_shared<T>(carIdent);
    }
    static bool Exists(std::string_view carIdent) { return ISave::Exists(T::GROUP, carIdent); }

    std::string_view GetGroup() const override { return T::GROUP; }
    std::string_view GetIdent() const override { return ident; }
};

}  // namespace vantrel
