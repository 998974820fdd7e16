#pragma once
// What a request asks for: the fields of its multipart form and the engine
// that its path names.

#include <map>
#include <string>

#include "RetCodes.h"

using FormFields = std::map<std::string, std::string>;

// The field's value, empty when it is missing.
std::string FieldOf(const FormFields& form, const std::string& name);

// The picture's bytes from the "image" field: Ok, NoImage, ImageTooLarge
// (the client's own limit: 4,194,304 Base64 characters), or BadBase64.
RetCode ReadImageField(const FormFields& form, std::string& image);

enum class TextKind {
    Lines,     // "baiduOcr", "handwriting"
    Numbers,   // "numbers"
    NotServed, // "vatInvoice", "bankcard": no engine here reads them
    Unknown,
};

// The kind named by the path segment after "/baidu/".
TextKind TextKindOf(const std::string& segment);
