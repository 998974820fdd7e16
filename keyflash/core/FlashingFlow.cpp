/*
 * Drives the vendor library through one flash. StartFlashing configures it, loads the image and
 * starts its job. PollFlashProgress is then called on each tick until it returns Finished or
 * Failed. Both write their stage, progress and error text into the UpdateDisplay.
 */
#include "FlashingFlow.h"

#include <chrono>
#include <thread>

#include "IspErrorText.h"
#include "KeyflashTexts.h"

namespace FlashingFlow {

namespace {

// The configuration steps; each reports success as a non-zero byte.
bool Configure(const SnxIspApi& isp, const std::vector<unsigned char>& firmware, std::uint16_t productId)
{
    // Short-circuiting stops at the first failing call, and the calls after it are not made.
    if (!isp.SetPassword(kPassword) || !isp.SetChipName(kChipName) || !isp.SetVendorID(kVendorId) ||
        !isp.SetProductID(productId))
        return false;
    // The reset flag's result is not checked; the security and hex-buffer steps are.
    isp.SetResetFlag(1);
    return isp.SetCodeSecurity(0) && isp.LoadHexBuffer(firmware.data(), static_cast<int>(firmware.size()));
}


}  // namespace

Start StartFlashing(const SnxIspApi& isp, const std::vector<unsigned char>& firmware, std::uint16_t productId,
                    UpdateDisplay& display)
{
    display.SetProgress(0);
    display.SetStatus(KeyflashTexts::kFlashing, true);
    if (!Configure(isp, firmware, productId)) {
        display.SetStatus(IspErrorText(isp.GetLastErrorCode()), false);
        return Start::Refused;
    }
    // The checksum's answer is not used.
    isp.GetSN8CheckSum();
    const int devices = isp.GetDevNum(kVendorId, productId);
    // With one or more matching keyboards the first is chosen; with none, nothing is set here and
    // StartISP answers.
    if (devices >= 1)
        isp.SetDevNum(1);
    // Only when several keyboards match does the flow pause, for kSeveralDevicesPauseMs.
    if (devices > 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(kSeveralDevicesPauseMs));
    isp.SetXtalEnable(0);
    if (isp.StartISP() != 0)
        return Start::NotStarted;
    display.SetStatus(KeyflashTexts::kFlashing, true);
    return Start::Started;
}

Poll PollFlashProgress(const SnxIspApi& isp, UpdateDisplay& display)
{
    // Progress is shown before the finished check, so the last position is shown even on the tick
    // that ends the job.
    display.SetProgress(isp.GetISPProcessPos());
    if (!isp.IsWorkFinished())
        return Poll::Running;
    const int code = isp.GetLastErrorCode();
    // Error code 0 after the work ends means success.
    if (code == 0)
        return Poll::Finished;
    display.SetStatus(IspErrorText(code), false);
    return Poll::Failed;
}

}  // namespace FlashingFlow
