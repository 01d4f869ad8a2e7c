/*
 * Keeps jobs in a pool and steps them in passes. Buffer[0..lastActiveIndex) is the block in use; a
 * job that ends stays there, skipped, until Sort swaps it behind the block, so indexes hold still
 * while a pass runs.
 */
#include "framework/runtime/callbackmanager/Worker.h"

namespace Zeph::CallbackManager {

Worker::Worker() {
    constexpr int JobsOfABusyLevel = 128;
    for (int i = 0; i < JobsOfABusyLevel; ++i) {
        Add(std::make_unique<BaseJob>(*this));
    }
}

BaseJob& Worker::GetJob() {
    if (firstAvailableIndex() == DEFAULT_INDEX) Add(std::make_unique<BaseJob>(*this));
    BaseJob& job = *Buffer[lastActiveIndex++];
    job.Reset();
    return job;
}

void Worker::Invoke(Runner runnerType) {
    if (!isActive()) return;
    inPass = true;
    for (int i = 0; i < lastActiveIndex; ++i) {
        BaseJob& job = *Buffer[i];
        if (!job.IsActive || job.RunnerType != runnerType) continue;
        if (!job.IsPaused) {
            job.MoveNext();
        } else if (!job.CallbackHandler) {
            // A paused job is not stepped, so the loss of its receiver has to be noticed here.
            job.Cancel();
        }
    }
    inPass = false;
    Sort();
}

void Worker::CancelAll() {
    for (int i = 0; i < lastActiveIndex; ++i) {
        BaseJob& job = *Buffer[i];
        if (job.IsActive && !job.IsPersistent) job.Cancel();
    }
    // Compacting under a running pass would make it skip a job; the pass compacts when it is through.
    if (!inPass) Sort();
}

void Worker::Sort() {
    if (!std::exchange(needCheckConsistency, false)) return;
    int inUse = 0;
    for (int i = 0; i < lastActiveIndex; ++i) {
        // Survivors keep their order: with B ended, A B C becomes A C B and inUse ends at 2.
        if (Buffer[i]->IsActive) std::swap(Buffer[i], Buffer[inUse++]);
    }
    lastActiveIndex = inUse;
}

} // namespace Zeph::CallbackManager
