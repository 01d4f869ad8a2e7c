#pragma once

#include <atomic>
#include <cstddef>
#include <new>
#include <string_view>
#include <type_traits>

namespace Engine {

namespace LastingObjects {

/// Takes the lock under which Lasting and Enduring objects are made, which one object's constructor may take again
/// for another.
void Lock();
void Unlock();
/// Keeps the way to destroy an object that has just been made, in the order of making.
void Remember(void (*destroy)(void*), void* object, std::atomic<bool>& made);
/// Destroys every Lasting object, the last made first, so that each is made again on its next use. Only for tests,
/// through ForTests::StartAfresh.
void DestroyAll();
/// Throws the logic error for the constructor of a type that has asked for its own object.
[[noreturn]] void RefuseToMakeAgain(std::string_view typeName, std::string_view kind);

/// T's name as the compiler spells it, with aliases resolved: "std::vector<int>", "Engine::{anonymous}::Made". The
/// result's type is spelt without its alias, which the compiler would otherwise explain after T in the signature.
template <class T>
consteval std::basic_string_view<char> NameOf() {
    const std::basic_string_view<char> signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.rfind(']') - start);
}

/// Whether T is a class or union whose name, as the compiler spells it, is outside the namespace std. Every use of a
/// standard type anywhere in the program would find the same object, as would every use of a number. The name is all
/// that is checked, so a library's class outside std passes, as glm's vectors do, and so does a type of C that std
/// declares again: std::tm is spelt "tm".
template <class T>
consteval bool IsOwnType() {
    const bool isClass = std::is_class_v<T> || std::is_union_v<T>;
    return isClass && !NameOf<std::remove_cv_t<T>>().starts_with("std::");
}

/// Holds the making lock for as long as it lives.
class Locked {
public:
    Locked() { Lock(); }
    ~Locked() { Unlock(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

/// Whether an object is destroyed between tests, or never.
enum class Lifetime { Lasting, Enduring };

/// Makes T in its storage, unless another thread made it while this one waited for the lock. The lock is held while
/// T's constructor runs, and while ForTests::StartAfresh runs the destructors of the Lasting objects; meanwhile a use
/// of a Lasting or Enduring object that is not yet made, on any other thread, waits for it. So neither such a
/// constructor nor such a destructor may wait for a thread that uses one of these objects for the first time: each
/// would wait for the other for ever.
template <class T, Lifetime Kept>
void Make(std::byte* storage, std::atomic<bool>& made) {
    // Read and written only under the lock, so only the thread that is making T can find it set.
    static bool making = false;
    const Locked locked;
    // Making T again from inside its own constructor would make it twice over, in the same storage.
    if (making) RefuseToMakeAgain(NameOf<T>(), Kept == Lifetime::Lasting ? "Lasting" : "Enduring");
    if (made.load(std::memory_order_relaxed)) return;
    making = true;
    try {
        new (storage) T();
    } catch (...) {
        making = false;
        throw;
    }
    making = false;
    if constexpr (Kept == Lifetime::Lasting)
        Remember([](void* object) { static_cast<T*>(object)->~T(); }, storage, made);
    made.store(true, std::memory_order_release);
}

/// The one T of its kind, made on first use.
template <class T, Lifetime Kept>
T& One() {
    static_assert(!std::is_enum_v<T>, "Lasting and Enduring objects are one for each type, and an enum is a kind of "
                                      "value that many parts of the program may keep, as a number is: hold the value "
                                      "in a struct of its own, named for what it keeps.");
    static_assert(std::is_enum_v<T> || IsOwnType<T>(),
                  "Lasting and Enduring objects are one for each type, so each is a class or union whose name is "
                  "outside std: one of a standard type, a number or a pointer would be shared by every use of that "
                  "type anywhere. Give it a struct of its own.");
    alignas(T) static std::byte storage[sizeof(T)];
    static std::atomic<bool> made{false};
    if (!made.load(std::memory_order_acquire)) [[unlikely]]
        Make<T, Kept>(storage, made);
    return *std::launder(reinterpret_cast<T*>(storage));
}

} // namespace LastingObjects

/// The process's one T, made on first use. The game never destroys it, so the order of exit cannot matter; tests
/// destroy it between tests (ForTests::StartAfresh), and the next use makes it again from nothing. T's constructor
/// may not ask for T, through any call: that throws a logic error.
template <class T>
T& Lasting() {
    return LastingObjects::One<T, LastingObjects::Lifetime::Lasting>();
}

/// The process's one T, made on first use and never destroyed, not even between tests: for what a process can make
/// only once, for descriptions that follow from the code alone, and for what must outlive every object. As with
/// Lasting, T's constructor may not ask for T.
template <class T>
T& Enduring() {
    return LastingObjects::One<T, LastingObjects::Lifetime::Enduring>();
}

} // namespace Engine
