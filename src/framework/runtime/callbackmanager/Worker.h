#pragma once

#include "framework/runtime/callbackmanager/BaseJob.h"
#include "framework/runtime/collections/BufferedList.h"

#include <memory>

namespace Zeph::CallbackManager {

/// The pooled list of all jobs: those in use in front, in the order of their registration, and the free ones behind.
class Worker : public BufferedList<std::unique_ptr<BaseJob>>, public IJobFinish {
public:
    static constexpr int DEFAULT_INDEX = -1;

    Worker();

    /// Hands out a free record, or a new one when all are in use.
    BaseJob& GetJob();
    /// Steps the jobs of one runner, those that are registered meanwhile included.
    void Invoke(Runner runnerType);
    void CancelAll();
    void OnJobFinish() override { needCheckConsistency = true; }

    std::span<const std::unique_ptr<BaseJob>> Data() const { return Buffer; }

private:
    /// The next record to hand out, or DEFAULT_INDEX when all are in use.
    int firstAvailableIndex() const { return lastActiveIndex < Length ? lastActiveIndex : DEFAULT_INDEX; }
    bool isActive() const { return lastActiveIndex > 0; }
    /// Moves the jobs that have ended behind those in use.
    void Sort();

    /// The end of the block in use.
    int lastActiveIndex = 0;
    bool needCheckConsistency = false;
    bool inPass = false;
};

} // namespace Zeph::CallbackManager
