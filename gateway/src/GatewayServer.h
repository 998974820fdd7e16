#pragma once
// The HTTPS server: the recognition paths "/baidu/<kind>" and "/iflytek/itr"
// and the translation path "/orlek/translate", each a multipart form with a
// signed "sign" field.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Certificate.h"
#include "GatewayRequest.h"
#include "OcrEngine.h"
#include "Options.h"
#include "SignCheck.h"
#include "Translator.h"

namespace httplib {
class SSLServer;
}

class CGatewayServer {
public:
    CGatewayServer(const GatewayOptions& options, CEnginePool& engines);
    ~CGatewayServer();

    // Serves with workers threads until Stop(); onListening gets the port
    // once requests are accepted. False, with a message, when it cannot.
    bool Run(const TlsFiles& tls, int workers, const std::function<void(int port)>& onListening, std::string& error);
    // Safe from any thread.
    void Stop();

    // The reply envelope for a request (the server's handlers, apart from HTTP).
    std::string AnswerText(const std::string& segment, const FormFields& form);
    std::string AnswerExercises(const FormFields& form);
    std::string AnswerTranslation(const FormFields& form);

private:
    RetCode CheckSignOf(const FormFields& form) const;
    // Ok with the picture's lines, or the refusal (the sign already checked).
    RetCode ReadLines(const FormFields& form, std::vector<TextLine>& lines);

    GatewayOptions m_options;
    SignPolicy m_policy;
    CEnginePool& m_engines;
    CTranslator m_translator;
    std::mutex m_mutex;  // guards the two below: Stop() may come from another thread
    std::unique_ptr<httplib::SSLServer> m_server;
    bool m_bStopped = false;
};
