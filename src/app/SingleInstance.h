// The one instance of a game object, owned by a process-wide pointer. Each game object's
// Create / Destroy / Get functions are thin wrappers over this.
#pragma once

template <class T>
class SingleInstance {
public:
    static void Create() {
        if (instance == nullptr) instance = new T();
    }
    static void Destroy() {
        delete instance;
        instance = nullptr;
    }
    static T* Get() { return instance; }

private:
    static inline T* instance = nullptr;
};
