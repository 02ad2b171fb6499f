/*
 * Serves named integers from a dictionary held in memory, which is loaded on first use and written
 * back by `flush`. The methods that touch the values take the mutex and then go through `values`
 * and `store`, and `store` marks that there is something to write.
 */
#include "engine/files/user_defaults.h"

#include "engine/files/files.h"
#include "engine/scene/stage.h"

#include <atomic>

namespace engine {
namespace {

/// Other threads find the defaults here, because the stage's services are not theirs to search.
std::atomic<UserDefaults*> published = nullptr;

struct StageDefaults {
    // The member is fully built before this body runs, and the destructor body runs before the
    // member goes, so the pointer never leads to a half-built object.
    StageDefaults() { published = &defaults; }
    ~StageDefaults() { published = nullptr; }

    UserDefaults defaults{Files::get().writablePath(UserDefaults::fileName)};
};

} // namespace

UserDefaults& UserDefaults::get()
{
    UserDefaults* defaults = published;
    return defaults ? *defaults : Stage::get().service<StageDefaults>().defaults;
}

UserDefaults::UserDefaults(std::string path) : file_(std::move(path)) {}

int UserDefaults::getInteger(std::string_view key, int fallback) const
{
    const std::lock_guard lock(mutex_);
    const Value* value = values().find(key);
    return value ? value->asInt() : fallback;
}

void UserDefaults::setInteger(std::string_view key, int value)
{
    const std::lock_guard lock(mutex_);
    store(key, value);
}

int UserDefaults::updateInteger(std::string_view key, const std::function<int(int)>& change)
{
    const std::lock_guard lock(mutex_);
    // The callback runs under the lock, which is not recursive: using these defaults inside it
    // would lock the same mutex twice.
    const int value = change(values().get(key).asInt());
    store(key, value);
    return value;
}

void UserDefaults::limitInteger(std::string_view key, const std::function<int(int)>& limit)
{
    const std::lock_guard lock(mutex_);
    if (const Value* value = values().find(key))
        store(key, limit(value->asInt()));
}

bool UserDefaults::flush()
{
    const std::lock_guard lock(mutex_);
    // With nothing changed, the file is not touched and the answer is true.
    if (changed_ && file_.save(values()))
        changed_ = false;
    return !changed_;
}

Dictionary& UserDefaults::values() const
{
    // A failed load counts as an empty dictionary and is not tried again.
    if (!values_)
        values_ = file_.load().value_or(Dictionary());
    return *values_;
}

void UserDefaults::store(std::string_view key, int value)
{
    if (values().get(key) == Value(value))
        return;
    values().set(key, value);
    changed_ = true;
}

} // namespace engine
