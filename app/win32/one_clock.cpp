#include "app/win32/one_clock.h"

#include <sddl.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "app/lifecycle/one_clock.h"

namespace vclock::win32 {
namespace {

// How long a start waits between looks for a clock that has only just
// started and shows no window yet.
constexpr DWORD kRetryMs = 50;

// The user's security identifier as text (S-1-5-21-...), or nothing.
std::wstring userSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    std::wstring text;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::string buffer(size, '\0');
    wchar_t* sid = nullptr;
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
        text = sid;
        LocalFree(sid);
    }
    CloseHandle(token);
    return text;
}

std::uint64_t load(std::uint64_t& field) { return std::atomic_ref<std::uint64_t>(field).load(); }
void store(std::uint64_t& field, std::uint64_t value) { std::atomic_ref<std::uint64_t>(field).store(value); }

}  // namespace

UINT OneClock::secondStartMessage() {
    static const UINT message = RegisterWindowMessageW(L"Vordane Clock: second start");
    return message;
}

OneClock::OneClock() {
    const std::wstring sid = userSid();
    if (sid.empty()) return;  // no name to meet under: every start is a clock of its own
    const std::wstring name = L"Local\\Vordane Clock " + sid;
    mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Record), name.c_str());
    if (!mapping_) return;
    first_ = GetLastError() != ERROR_ALREADY_EXISTS;
    record_ = static_cast<Record*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Record)));
}

OneClock::~OneClock() {
    if (record_) UnmapViewOfFile(record_);
    if (mapping_) CloseHandle(mapping_);
}

bool OneClock::handedOver() {
    if (!record_ || first_) return false;
    const ULONGLONG deadline = GetTickCount64() + one_clock::kAnswerWithinMs;
    HWND window = nullptr;
    while (!(window = reinterpret_cast<HWND>(load(record_->window))) && GetTickCount64() < deadline) Sleep(kRetryMs);
    if (window) {
        // The running clock may come to the front: this start was the person's own.
        AllowSetForegroundWindow(static_cast<DWORD>(load(record_->process)));
        const ULONGLONG now = GetTickCount64();
        DWORD_PTR answer = 0;
        if (now < deadline && SendMessageTimeoutW(window, secondStartMessage(), 0, 0, SMTO_ABORTIFHUNG,
                                                  static_cast<UINT>(deadline - now), &answer) &&
            answer == static_cast<DWORD_PTR>(kHere)) {
            return true;
        }
    }
    std::fputs(one_clock::notAnsweringMessage().c_str(), stderr);
    std::fflush(stderr);
    return false;
}

void OneClock::publish(HWND mainWindow) {
    if (!record_) return;
    store(record_->process, GetCurrentProcessId());
    store(record_->window, reinterpret_cast<std::uint64_t>(mainWindow));
}

}  // namespace vclock::win32
