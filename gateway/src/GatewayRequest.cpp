/*
 * Reads fields from a parsed multipart form and maps a path segment to the kind of text engine it
 * asks for. ReadImageField checks in order that the field is present, that it is within the size
 * limit, and that it is Base64, so the cheaper checks refuse first.
 */
#include "GatewayRequest.h"

#include "Base64Strict.h"
#include "KoCommon/ServiceRequest.h"

std::string FieldOf(const FormFields& form, const std::string& name)
{
    auto field = form.find(name);
    return field == form.end() ? std::string() : field->second;
}

RetCode ReadImageField(const FormFields& form, std::string& image)
{
    auto field = form.find("image");
    if (field == form.end() || field->second.empty())
        return RetCode::NoImage;
    // The Base64 text itself is measured, so a text that is too large is refused before any
    // decoding; a text exactly at the limit is also refused.
    if (field->second.size() >= kMaxImageBase64)
        return RetCode::ImageTooLarge;
    return DecodeBase64Strictly(field->second, image) ? RetCode::Ok : RetCode::BadBase64;
}

TextKind TextKindOf(const std::string& segment)
{
    if (segment == "baiduOcr" || segment == "handwriting")
        return TextKind::Lines;
    if (segment == "numbers")
        return TextKind::Numbers;
    if (segment == "vatInvoice" || segment == "bankcard")
        return TextKind::NotServed;
    return TextKind::Unknown;
}
