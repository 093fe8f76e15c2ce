// The registry of every live instance of a class, in order of creation: a
// class derives from CVectorClass of itself, and each instance built with
// registration on is listed until it is destroyed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class CVectorClass {
public:
    // The entries are the registered instances' bases: an instance
    // registers before its own class is built.
    using IteratorType = typename std::vector<CVectorClass*>::iterator;

    explicit CVectorClass(bool reference = true) : bReference(reference)
    {
        if (bReference)
            vectObjects.push_back(this);
    }
    // A copy is registered as its own instance.
    CVectorClass(const CVectorClass& other) : CVectorClass(other.bReference) {}
    CVectorClass& operator=(const CVectorClass&) { return *this; }
    virtual ~CVectorClass()
    {
        if (!bReference)
            return;
        const auto it = std::find(vectObjects.begin(), vectObjects.end(), this);
        if (it != vectObjects.end())
            vectObjects.erase(it);
    }

    bool IsReferenced() const { return bReference; }

    static IteratorType GetIteratorBegin() { return vectObjects.begin(); }
    static IteratorType GetIteratorEnd() { return vectObjects.end(); }
    static std::size_t GetVectorSize() { return vectObjects.size(); }
    // The instance at that position, or null outside the list.
    static T* GetObjectA(std::size_t position)
    {
        return position < vectObjects.size() ? static_cast<T*>(vectObjects[position]) : nullptr;
    }
    // Deletes every registered instance, the last registered first.
    static void DeleteAll()
    {
        while (!vectObjects.empty())
            delete vectObjects.back();
    }

protected:
    static inline std::vector<CVectorClass*> vectObjects;

private:
    bool bReference;
};
