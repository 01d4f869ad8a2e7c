/*
 * Declares a notification centre that only records what is scheduled, with two described structs
 * that give the JSON its shape. Channels and displayed notifications need no work, since nothing
 * is ever shown.
 */
#pragma once

#include "engine/base/Fields.h"
#include "engine/platform/INotificationCenter.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Keeps the list of pending notifications in a JSON file. Nothing delivers them.
class NotificationFile final : public INotificationCenter {
public:
    // Schedule fills this by position, so a change in the order of the fields must be made there
    // too.
    struct Entry {
        static void Describe(Fields<Entry>& fields);

        std::string Channel;
        std::string Title;
        std::string Text;
        std::int64_t FireTime = 0;
        int Number = 0;
    };

    struct Contents {
        static void Describe(Fields<Contents>& fields);

        std::vector<Entry> Pending;
    };

    explicit NotificationFile(std::string path) : path(std::move(path)) {}

    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const Notification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override {}

private:
    std::string path;
    Contents contents;
};

} // namespace Zeph
