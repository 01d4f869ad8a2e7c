/*
 * Keeps the live records in one Store that lasts across calls, and moves them to and from files.
 * Data looks in the list first, then tries the file, then makes a new record. Each write goes
 * through Write, which tells the record's hooks before the serializer runs. Hooks may call back
 * into the store, so code that runs them works on copies or looks its entry up again afterwards.
 */
#include "framework/storage/storagemanager/StorageManager.h"

#include "engine/base/Format.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "framework/storage/byteserializer/ByteSerializer.h"
#include "framework/storage/loader/EngineJsonSerializer.h"
#include "framework/storage/storagemanager/SyncableObject.h"
#include "framework/storage/xjson/JsonSerializer.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/files/PathHelper.h"
#include "framework/utilities/text/DateHelper.h"

#include <filesystem>

namespace Zeph {

// The order decides which serializer a type gets, since the first that accepts it wins. The mapper
// in the middle accepts every type, so the byte serializer is reached only through
// GetSerializerFromVersion.
std::span<ISerializer* const> SerializerProvider::Serializers() {
    struct Order {
        ISerializer* const Serializers[3] = {&EngineJsonSerializer::Instance(), &JsonSerializer::Instance(),
                                             &ByteSerializer::Instance()};
    };
    return Engine::Lasting<Order>().Serializers;
}

namespace StorageManager {
namespace {

struct Store {
    std::vector<LiveRecord> Records;
    std::map<const RecordType*, ISerializer*> SerializerByType;
    std::map<std::string, std::string, std::less<>> TypeToFileName;
    std::string SaveTimeStamp;
    /// Those whose last write failed. The log has had one warning for each, which a good write lets come again.
    std::set<const RecordType*> Unwritten;
};

Store& TheStore() {
    return Lasting<Store>();
}

// Types are compared by address, so each needs a single RecordType object. The pointer returned is
// good only until the list changes.
LiveRecord* Find(const RecordType& type) {
    std::vector<LiveRecord>& records = TheStore().Records;
    const auto found = std::ranges::find(records, &type, &LiveRecord::Type);
    return found == records.end() ? nullptr : &*found;
}

/// Calls the hook if the record has it.
template <class Hook, class... Parameters, class... Arguments>
void Tell(const RecordType& type, void* record, void (Hook::*hook)(Parameters...), const Arguments&... arguments) {
    // The cast yields null for a record without this hook, and the call is then skipped.
    if (auto* listener = dynamic_cast<Hook*>(type.Hooks(record))) (listener->*hook)(arguments...);
}

// Callers stamp once before they write, so all records of one SaveAll carry the same time.
void StampTime() {
    TheStore().SaveTimeStamp = GetReadableTimeStamp();
}

bool Write(const RecordType& type, const AnyRecord& record) {
    // Both hooks come before the save, so whatever they change in the record goes into the file.
    Tell(type, record.get(), &ISyncableObject::SetTimeStamp, SaveTimeStamp());
    Tell(type, record.get(), &IOnSave::OnSave);

    const bool isWritten = GetSerializerForType(type).Save(type, record.get(), GetFileName(type));
    if (isWritten) {
        // The insert succeeds only when the type was not yet in the set. Three failures in a row
        // log one warning; after a good write the next failure logs again.
        TheStore().Unwritten.erase(&type);
    } else if (TheStore().Unwritten.insert(&type).second) {
        Log::Warning(Format("{0} cannot be saved. Is its folder full or read-only?", GetFileName(type)));
    }
    return isWritten;
}

// The next save is only seconds away, and somebody may still be able to mend what this file holds.
void PutAside(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A missing or empty file has nothing worth keeping, which is the normal case on a first
    // start.
    if (!fs::is_regular_file(fileName, error) || fs::is_empty(fileName, error)) return;

    std::string keptName = fileName + ".bad";
    // Earlier copies are kept: if "Units.bad" and "Units.bad2" exist, the name becomes
    // "Units.bad3".
    for (int copy = 2; fs::exists(keptName, error); ++copy) {
        keptName = Format("{0}.bad{1}", fileName, copy);
    }
    fs::rename(fileName, keptName, error);
    Log::Warning(Format("{0} cannot be read, so it starts afresh. The old file is {1}.", fileName,
                        error ? "still in its place" : keptName));
}

} // namespace

void Init() {
    RoutineHandler::OnApplicationPauseEvent().Add([](bool isPaused) {
        if (isPaused) SaveAll();
    });
}

AnyRecord Data(const RecordType& type) {
    if (const LiveRecord* live = Find(type)) return live->Record;

    AnyRecord record;
    // The old file must be moved before anything is saved, because the next write goes to the same
    // name.
    if (!GetSerializerForType(type).TryLoad(type, record, GetFileName(type))) {
        PutAside(GetFileName(type));
        record = NewClass(type);
    }
    Rebuild(type, record.get());
    // The record joins the list only after its hooks have run, so Find does not see it until then.
    TheStore().Records.push_back({&type, record});
    return record;
}

void Set(const RecordType& type, AnyRecord record, bool forceSave) {
    StampTime();
    if (const LiveRecord* live = Find(type)) {
        // This copy keeps the old record alive while its hook runs and after its entry is
        // overwritten.
        const AnyRecord old = live->Record;
        Tell(type, old.get(), &IOnInvalidate::OnInvalidate);
        // The hook may have used the store, and moved the entry.
        if (LiveRecord* entry = Find(type)) entry->Record = record;
        Tell(type, record.get(), &IOnLoaded::OnLoaded);
        Tell(type, record.get(), &IOnReBuild::OnReBuild);
    } else {
        // The first record of a type replaces nothing, so no hook is told here.
        TheStore().Records.push_back({&type, record});
    }
    if (forceSave) Write(type, record);
}

bool Save(const RecordType& type, bool) {
    StampTime();
    return Write(type, Data(type));
}

bool SaveAll() {
    if (TheStore().Records.empty()) return true;
    StampTime();
    bool allWritten = true;
    // Loops over a copy, because an OnSave hook may add or remove live records. The copy also
    // shares ownership, so none is destroyed before its turn.
    for (const auto& [type, record] : std::vector(TheStore().Records)) {
        allWritten &= Write(*type, record);
    }
    return allWritten;
}

// Looks at the file alone: a live record that was never written does not count.
bool HasLocalSave(const RecordType& type) {
    return FileHelper::Exists(GetFileName(type));
}

void Clear(const RecordType& type) {
    // Set tells the old record that it is invalid and writes the empty form, but leaves an entry
    // holding null. Erasing that entry makes the next Data call load again.
    Set(type, nullptr, true);
    std::erase_if(TheStore().Records, [&](const LiveRecord& live) { return live.Type == &type; });
}

void ClearAll() {
    // The hooks run over a copy, and the list is emptied only once all of them have been told.
    for (const auto& [type, record] : std::vector(TheStore().Records)) {
        Tell(*type, record.get(), &IOnInvalidate::OnInvalidate);
    }
    TheStore().Records.clear();
}

const std::string& SaveTimeStamp() {
    return TheStore().SaveTimeStamp;
}

std::string GetReadableTimeStamp() {
    return DateHelper::GetTimeStamp();
}

std::string GetTimeStamp() {
    return ToText(DateHelper::GetCurrentUTCTimeTicks());
}

const std::vector<LiveRecord>& data() {
    return TheStore().Records;
}

const std::map<const RecordType*, ISerializer*>& serializerByType() {
    return TheStore().SerializerByType;
}

ISerializer& GetSerializerForType(const RecordType& type) {
    // A type seen for the first time gets a null entry here, which means that nothing is chosen
    // yet. The choice is then kept for later calls.
    ISerializer*& chosen = TheStore().SerializerByType[&type];
    const auto accepts = [&](const ISerializer* serializer) { return serializer->IsSerializable(type); };
    // The JSON mapper takes every type, so the search always ends on a serializer.
    if (!chosen) chosen = *std::ranges::find_if(SerializerProvider::Serializers(), accepts);
    return *chosen;
}

ISerializer& GetSerializerFromVersion(std::uint8_t versionNumber) {
    const auto serializers = SerializerProvider::Serializers();
    const auto found = std::ranges::find(serializers, versionNumber, &ISerializer::VersionNumber);
    return found == serializers.end() ? *serializers.back() : **found;
}

const std::string& GetFileName(const RecordType& type) {
    return GetFileName(type.Info.Name);
}

const std::string& GetFileName(std::string_view typeName) {
    auto& paths = TheStore().TypeToFileName;
    if (const auto known = paths.find(typeName); known != paths.end()) return known->second;
    // Entries of a map stay where they are when others are added, so the returned reference
    // remains good.
    return paths.emplace(typeName, PathHelper::Documents().append(typeName)).first->second;
}

// For a new record OnCreateNew comes first; Data then calls Rebuild, which adds OnReBuild and
// OnUpgrade.
AnyRecord NewClass(const RecordType& type) {
    AnyRecord record = type.Info.Create();
    Tell(type, record.get(), &IOnCreateNew::OnCreateNew);
    return record;
}

void Rebuild(const RecordType& type, void* record) {
    Tell(type, record, &IOnReBuild::OnReBuild);
    UpgradeClass(type, record);
}

void UpgradeClass(const RecordType& type, void* record) {
    // OnUpgrade belongs to SyncableObject itself, so a record that has only the separate hook
    // interfaces is passed over.
    Tell(type, record, &SyncableObject::OnUpgrade);
}

} // namespace StorageManager
} // namespace Zeph
