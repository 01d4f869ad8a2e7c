#pragma once

#include <string>
#include <vector>

namespace Zeph {

/// The common base of the hooks below, through which the store asks a record which of them it has.
class IStorageHook {
public:
    virtual ~IStorageHook() = default;
};

/// Hears that the record was made because nothing usable was stored.
class IOnCreateNew : public virtual IStorageHook {
public:
    virtual void OnCreateNew() = 0;
};

/// Hears that the record was loaded, created, or set in the place of another.
class IOnReBuild : public virtual IStorageHook {
public:
    virtual void OnReBuild() = 0;
};

/// Hears that the record was set in the place of another.
class IOnLoaded : public virtual IStorageHook {
public:
    virtual void OnLoaded() = 0;
};

/// Hears that the record is being replaced or dropped.
class IOnInvalidate : public virtual IStorageHook {
public:
    virtual void OnInvalidate() = 0;
};

/// Hears that the record is about to be written.
class IOnSave : public virtual IStorageHook {
public:
    virtual void OnSave() = 0;
};

/// A record that keeps the time of its last save.
class ISyncableObject : public virtual IStorageHook {
public:
    virtual std::string GetTimeStamp() const = 0;
    virtual void SetTimeStamp(const std::string& currentTime) = 0;
    virtual void SetCloudTimeStamp(const std::string& saveTimeStamp) = 0;
};

/// Settles two versions of a list. The first wins unless a record hides this with a rule of its own.
class IOnMerge : public virtual IStorageHook {
public:
    template <class T>
    std::vector<T> Merge(std::vector<T> a, const std::vector<T>&) const {
        return a;
    }
};

} // namespace Zeph
