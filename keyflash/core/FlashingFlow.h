#pragma once
// The flashing flow over the vendor library's entry table: configure the
// library for the chip and the keyboard, hand it the firmware, start its
// programming job (worker thread), then follow the job (UI thread, one
// poll per timer tick).

#include <cstdint>
#include <vector>

#include "IspApi.h"
#include "UpdateDisplay.h"

namespace FlashingFlow {

constexpr std::uint16_t kVendorId = 0x0C45;
constexpr const char* kPassword = "57183946";
constexpr const char* kChipName = "SN32F24xB";
// The pause after choosing the first of several matching keyboards.
constexpr int kSeveralDevicesPauseMs = 250;

enum class Start {
    Started,     // the job runs: poll it
    Refused,     // a configuration call failed; its error text is shown
    NotStarted,  // StartISP answered non-zero; the flashing message stays
};
Start StartFlashing(const SnxIspApi& isp, const std::vector<unsigned char>& firmware, std::uint16_t productId,
                    UpdateDisplay& display);

enum class Poll {
    Running,   // ask again on the next tick
    Finished,  // ended without an error
    Failed,    // ended with an error code; its text is shown
};
Poll PollFlashProgress(const SnxIspApi& isp, UpdateDisplay& display);

}  // namespace FlashingFlow
