#pragma once

#include "engine/base/Log.h"
#include "engine/tasks/Scheduler.h"

#include <memory>

namespace Engine {

/// A load that completes in the next frame, or sooner for a caller who waits for it. Copies share the one load.
template <class T>
class LoadHandle {
public:
    explicit LoadHandle(std::function<T()> load) : operation(std::make_shared<Operation>()) {
        operation->Load = std::move(load);
        Scheduler::Start(CompleteLater(operation));
    }

    bool IsDone() const { return !operation->Load; }

    /// False once the handle has been released.
    bool IsValid() const { return operation->IsValid; }

    /// Empty until the load is done, and after a failure.
    const T& Result() const { return operation->Result; }

    /// What the load threw, if it did.
    std::exception_ptr Error() const { return operation->Error; }

    /// Calls the handler when the load is done, which may be at once.
    void OnCompleted(std::function<void(const LoadHandle&)> handler) const {
        if (IsDone()) return handler(*this);
        operation->Handlers.push_back(std::move(handler));
    }

    const T& WaitForCompletion() const {
        if (!IsDone()) Complete();
        return Result();
    }

    /// Gives the load up. One that is still running completes with nothing.
    void Release() const {
        operation->IsValid = false;
        operation->Result = {};
    }

private:
    struct Operation {
        std::function<T()> Load;
        T Result{};
        std::exception_ptr Error;
        bool IsValid = true;
        std::vector<std::function<void(const LoadHandle&)>> Handlers;
    };

    explicit LoadHandle(std::shared_ptr<Operation> operation) : operation(std::move(operation)) {}

    static Routine CompleteLater(std::shared_ptr<Operation> operation) {
        co_await NextFrame();
        LoadHandle(operation).WaitForCompletion();
    }

    void Complete() const {
        const std::function<T()> load = std::exchange(operation->Load, nullptr);
        try {
            if (!IsValid()) throw std::logic_error("The load was released before it completed.");
            operation->Result = load();
        } catch (const std::exception&) {
            operation->Error = std::current_exception();
        }
        for (const auto& handler : std::exchange(operation->Handlers, {})) {
            Guarded([&] { handler(*this); });
        }
    }

    std::shared_ptr<Operation> operation;
};

} // namespace Engine
