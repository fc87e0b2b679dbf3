// The SimConnect client, bound by name to the library that the simulator provides. Where there is none, the link does
// not open and the module runs without it.
//
// The declarations are our own, of the few calls and records that the module uses; they follow the simulator's SDK.

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <span>

#include "platform/sim_connect.h"
#include "platform/windows/windows_services.h"

namespace {

// Loads the simulator's library at run time, binds the calls by name, and turns the raw messages
// it delivers into SimConnectMessage values for one receiver. Open comes first: until it succeeds
// the link is null and the other methods do nothing. Dispatch then stores the receiver and hands
// OnReceived to the library, which passes each message through Translate. The link, the bound
// calls and the receiver belong to the single client that SimConnectClient returns.
constexpr wchar_t kLibrary[] = L"SimConnect.dll";
constexpr DWORD kUserAircraft = 0;
constexpr DWORD kEverySimFrame = 3;
// The SDK's marker for a datum without an identifier of its own; such values are told apart by
// their order in the definition.
constexpr DWORD kUnusedDatum = 0xFFFFFFFF;

enum class ReceivedKind : DWORD { Open = 2, Event = 4, ObjectData = 8 };

enum class DataType : DWORD { Int32 = 1, Float64 = 4, String256 = 9, LatLonAlt = 15 };

// These records are laid over the library's raw bytes, so field order and widths must match the
// SDK exactly. With DWORD and char fields alone there is no padding: this header is 12 bytes, an
// event 24.
struct Received {
    DWORD size;
    DWORD version;
    DWORD kind;
};

struct ReceivedOpen {
    Received header;
    char applicationName[256];
    DWORD applicationVersion[4];
    DWORD simConnectVersionMajor;
    DWORD simConnectVersionMinor;
    DWORD simConnectBuild[2];
    DWORD reserved[2];
};

struct ReceivedEvent {
    Received header;
    DWORD group;
    DWORD event;
    DWORD data;
};

struct ReceivedObjectData {
    Received header;
    DWORD request;
    DWORD object;
    DWORD definition;
    DWORD flags;
    DWORD entry;
    DWORD outOf;
    DWORD definitionCount;
    DWORD data; // where the record begins
};

using DispatchProcedure = void(CALLBACK*)(Received* message, DWORD bytes, void* context);

// GetProcAddress checks no signatures, so the parameter order, types and calling convention here
// must agree with the library by themselves.
struct Calls {
    HRESULT(WINAPI* open)(HANDLE* link, LPCSTR name, HWND window, DWORD userMessage, HANDLE event, DWORD configuration);
    HRESULT(WINAPI* close)(HANDLE link);
    HRESULT(WINAPI* addToDataDefinition)
    (HANDLE link, DWORD definition, const char* variable, const char* unit, DataType type, float epsilon, DWORD datum);
    HRESULT(WINAPI* subscribeToSystemEvent)(HANDLE link, DWORD event, const char* name);
    HRESULT(WINAPI* callDispatch)(HANDLE link, DispatchProcedure procedure, void* context);
    HRESULT(WINAPI* requestDataOnSimObject)
    (HANDLE link, DWORD request, DWORD definition, DWORD object, DWORD period, DWORD flags, DWORD origin,
     DWORD interval, DWORD limit);
    HRESULT(WINAPI* requestSystemState)(HANDLE link, DWORD request, const char* state);
    HRESULT(WINAPI* setDataOnSimObject)
    (HANDLE link, DWORD definition, DWORD object, DWORD flags, DWORD count, DWORD unitBytes, void* data);
};

template <typename Function>
bool Bind(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}

// The chain stops at the first name that the library lacks and leaves the later pointers null, so
// the table may be used only after this returns true.
bool BindAll(HMODULE library, Calls& calls) {
    return Bind(library, "SimConnect_Open", calls.open) && Bind(library, "SimConnect_Close", calls.close) &&
           Bind(library, "SimConnect_AddToDataDefinition", calls.addToDataDefinition) &&
           Bind(library, "SimConnect_SubscribeToSystemEvent", calls.subscribeToSystemEvent) &&
           Bind(library, "SimConnect_CallDispatch", calls.callDispatch) &&
           Bind(library, "SimConnect_RequestDataOnSimObject", calls.requestDataOnSimObject) &&
           Bind(library, "SimConnect_RequestSystemState", calls.requestSystemState) &&
           Bind(library, "SimConnect_SetDataOnSimObject", calls.setDataOnSimObject);
}

DataType DataTypeOf(SimDataType type) {
    switch (type) {
        case SimDataType::Int32: return DataType::Int32;
        case SimDataType::Float64: return DataType::Float64;
        case SimDataType::String256: return DataType::String256;
        case SimDataType::LatLonAlt: return DataType::LatLonAlt;
    }
    // Reached only by a value that no case names; it is passed on as a Float64.
    return DataType::Float64;
}

// What arrives is checked against its stated size before any field of it is read.
SimConnectMessage Translate(const Received& received, DWORD bytes) {
    // A message of another kind, or one too short for its kind, leaves the switch with this
    // default value and is returned like that.
    SimConnectMessage message;
    // Both the byte count given to the callback and the size written in the message must cover the
    // record.
    const auto fits = [&](size_t size) { return bytes >= size && received.size >= size; };
    switch (static_cast<ReceivedKind>(received.kind)) {
        case ReceivedKind::Open:
            if (!fits(sizeof(ReceivedOpen))) break;
            message.kind = SimConnectMessage::Kind::Open;
            message.versionMajor =
                static_cast<int32_t>(reinterpret_cast<const ReceivedOpen&>(received).simConnectVersionMajor);
            message.versionMinor =
                static_cast<int32_t>(reinterpret_cast<const ReceivedOpen&>(received).simConnectVersionMinor);
            break;
        case ReceivedKind::Event:
            if (!fits(sizeof(ReceivedEvent))) break;
            message.kind = SimConnectMessage::Kind::Event;
            message.id = reinterpret_cast<const ReceivedEvent&>(received).event;
            message.eventData = reinterpret_cast<const ReceivedEvent&>(received).data;
            break;
        case ReceivedKind::ObjectData: {
            // The record begins at its placeholder field, 40 bytes in: 12 of header and seven
            // DWORDs.
            constexpr size_t kRecordStart = offsetof(ReceivedObjectData, data);
            if (!fits(kRecordStart)) break;
            const auto& data = reinterpret_cast<const ReceivedObjectData&>(received);
            message.kind = SimConnectMessage::Kind::ObjectData;
            message.id = data.request;
            const auto* start = reinterpret_cast<const std::byte*>(&received) + kRecordStart;
            // The smaller count bounds the record: 56 bytes received and 56 stated leave 16. The
            // check above keeps the subtraction from wrapping below zero.
            message.record = {start, std::min<size_t>(bytes, received.size) - kRecordStart};
            break;
        }
    }
    return message;
}

class BoundSimConnect final : public SimConnectService {
public:
    // Opening an open link succeeds without a second connection. After a failure the loaded
    // library is kept, so a later attempt only binds and connects again.
    bool Open(const char* clientName) override {
        if (m_link) return true;
        if (!m_library) m_library = LoadLibraryW(kLibrary);
        if (!m_library || !BindAll(m_library, m_calls)) return false;
        // A failed call may not leave a handle behind, since every other method takes a non-null
        // link as open.
        if (m_calls.open(&m_link, clientName, nullptr, 0, nullptr, 0) != S_OK) m_link = nullptr;
        return m_link != nullptr;
    }

    void Close() override {
        if (m_link) m_calls.close(m_link);
        m_link = nullptr;
        // Without a receiver, OnReceived drops whatever still arrives.
        m_receiver = nullptr;
    }

    void AddToDefinition(uint32_t definition, const char* variable, const char* unit, SimDataType type) override {
        if (m_link) m_calls.addToDataDefinition(m_link, definition, variable, unit, DataTypeOf(type), 0, kUnusedDatum);
    }
    void Subscribe(uint32_t clientEvent, const char* systemEvent) override {
        if (m_link) m_calls.subscribeToSystemEvent(m_link, clientEvent, systemEvent);
    }

    // An in-process client names its procedure once; the simulator then calls it on its own thread.
    void Dispatch(Receiver receiver) override {
        if (!m_link) return;
        // Stored before the procedure is registered, because a message that found no receiver
        // would be dropped.
        m_receiver = receiver;
        m_calls.callDispatch(m_link, OnReceived, this);
    }

    void RequestEveryFrame(uint32_t request, uint32_t definition) override {
        // The zeros ask for no flags, an immediate start, no skipped frames and no end.
        if (m_link)
            m_calls.requestDataOnSimObject(m_link, request, definition, kUserAircraft, kEverySimFrame, 0, 0, 0, 0);
    }
    void RequestSystemState(uint32_t request, const char* state) override {
        if (m_link) m_calls.requestSystemState(m_link, request, state);
    }
    void SetData(uint32_t definition, double value) override {
        // Sends exactly 8 bytes, so the definition should hold one Float64.
        if (m_link) m_calls.setDataOnSimObject(m_link, definition, kUserAircraft, 0, 0, sizeof value, &value);
    }

private:
    static void CALLBACK OnReceived(Received* received, DWORD bytes, void* context) {
        auto& client = *static_cast<BoundSimConnect*>(context);
        // Translate reads the header's size and kind at once, so all 12 header bytes must be there
        // first.
        if (!received || !client.m_receiver || bytes < sizeof(Received)) return;
        client.m_receiver(Translate(*received, bytes));
    }

    HMODULE m_library = nullptr;
    Calls m_calls{};
    HANDLE m_link = nullptr;
    Receiver m_receiver = nullptr;
};

} // namespace

SimConnectService& SimConnectClient() {
    // Built on the first call and kept until the program ends, so the address given to the library
    // as context stays valid.
    static BoundSimConnect client;
    return client;
}
