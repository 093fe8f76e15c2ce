// Events: an owning, copyable holder of one callback. An empty holder does
// nothing when fired, so every event is optional.
#pragma once

namespace Vezaziz {

template <class T>
class CTBaseEvent {
public:
    CTBaseEvent() = default;
    CTBaseEvent(const CTBaseEvent&) = default;
    CTBaseEvent& operator=(const CTBaseEvent&) = default;
    // Virtual, so that a holder frees a callback of any class whole.
    virtual ~CTBaseEvent() = default;

    // A new heap copy, owned by the caller.
    virtual CTBaseEvent* Copy() const = 0;
    virtual void operator()(T argument) const = 0;
};

template <class T>
class CTFunctionEvent : public CTBaseEvent<T> {
public:
    using Function = void (*)(T);

    explicit CTFunctionEvent(Function f) : function(f) {}

    CTBaseEvent<T>* Copy() const override { return new CTFunctionEvent(function); }
    void operator()(T argument) const override
    {
        if (function != nullptr)
            function(argument);
    }

    Function function;
};

template <class T>
class CTEvent {
public:
    CTEvent() = default;
    explicit CTEvent(const CTBaseEvent<T>& callback) : event(callback.Copy()) {}
    CTEvent(const CTEvent& other) : event(other.event != nullptr ? other.event->Copy() : nullptr) {}
    CTEvent& operator=(const CTEvent& other)
    {
        if (this != &other) {
            // Copied first: a copy that throws leaves this holder as it was.
            CTBaseEvent<T>* copy = other.event != nullptr ? other.event->Copy() : nullptr;
            delete event;
            event = copy;
        }
        return *this;
    }
    ~CTEvent() { delete event; }

    void operator()(T argument) const
    {
        if (event != nullptr)
            (*event)(argument);
    }
    bool IsSet() const { return event != nullptr; }

private:
    CTBaseEvent<T>* event = nullptr;
};

} // namespace Vezaziz
