/*
 * Holds the pending list in memory and rewrites the whole file from it on each Schedule, while
 * cancelling empties the list and deletes the file. The file is not read back, so each new object
 * starts with an empty list.
 */
#include "framework/services/desktop/NotificationFile.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "framework/utilities/files/FileHelper.h"

#include <filesystem>

namespace Zeph {

void NotificationFile::Entry::Describe(Fields<Entry>& fields) {
    fields.Add("channel", &Entry::Channel).Add("title", &Entry::Title).Add("text", &Entry::Text);
    fields.Add("fireTime", &Entry::FireTime).Add("number", &Entry::Number);
}

void NotificationFile::Contents::Describe(Fields<Contents>& fields) {
    fields.Add("pending", &Contents::Pending);
}

void NotificationFile::Schedule(const Notification& notification) {
    contents.Pending.push_back(
        {notification.ChannelId, notification.Title, notification.Text, notification.FireTime, notification.Number});

    // An error here can be dropped: if the folder is missing, the write below fails and logs the
    // warning.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!FileHelper::TryWriteAllText(path, ToJson(contents, /*pretty*/ true))) Log::Warning("Cannot write " + path);
}

void NotificationFile::CancelAllScheduled() {
    contents.Pending.clear();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace Zeph
