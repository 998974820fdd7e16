#pragma once
// The replies the client reads. Every recognition answer is an envelope
// {"retCode":"0000","content":"..."} whose content is the engine's own JSON
// text as an escaped string. The client reads string values as they stand in
// the text and resolves escapes itself (a backslash keeps the next byte, "\n"
// and "\r" become line breaks), so only those escapes are written: non-ASCII
// text goes out as UTF-8, never as a backslash-u escape.

#include <string>
#include <vector>

#include "Exercise.h"
#include "JsonText.h"
#include "RetCodes.h"
#include "TextLines.h"

// {"retCode":"0000","content":"<escaped engineJson>"}
std::string ResultEnvelope(const std::string& engineJson);
// {"retCode":"<code>","retVal":{"error":"<reason>"}}
std::string RefusalEnvelope(RetCode code);
// {"retCode":"<code>","retVal":{"transResult":"...","error":"..."}}
std::string TranslationEnvelope(RetCode code, const std::string& translated, const std::string& error);

// Text recognition: one "words_result" entry per line, with its "location".
std::string OcrEngineReply(const std::vector<TextLine>& lines);
// Quick calculation: "message" "success", one "word_content" per exercise and
// its "total_score" (1 right, 0 wrong) and "imp_line_rect".
std::string ItrEngineReply(const std::vector<MarkedExercise>& exercises);
