/*
 * Serves the client's text recognition, quick-calculation and translation requests over HTTPS with
 * cpp-httplib. Each route turns the form into FormFields and checks "sign" against the skew
 * policy. The recognition routes then decode the image, borrow an engine from the pool for
 * ReadLines, and answer with an envelope; any refused step answers with RefusalEnvelope. Run
 * creates the SSLServer under m_mutex, and Stop, called from another thread, takes the same lock,
 * so a Stop that comes first makes Run return at once.
 */
#include "GatewayServer.h"

#include <httplib.h>

#include <ctime>

#include "EngineReplies.h"
#include "Exercise.h"
#include "KoCommon/ServiceRequest.h"

namespace {

// The largest body the client sends: its image limit plus the other fields.
constexpr size_t kMaxBody = kMaxImageBase64 + 64 * 1024;
// Idle keep-alive connections close after two seconds, which frees their worker threads.
constexpr time_t kKeepAliveSeconds = 2;
const char kJson[] = "application/json;charset=utf-8";

// httplib keys the multipart parts by field name in request.files.
FormFields FieldsOf(const httplib::Request& request)
{
    FormFields form;
    for (const auto& file : request.files)
        form.emplace(file.first, file.second.content);  // the first of repeated names
    return form;
}

// Turns the status httplib set into a RetCode. 404 means an unmatched path, and 413 means a body
// over set_payload_max_length.
RetCode RefusalOfStatus(int status)
{
    switch (status) {
    case 404: return RetCode::NoSuchPath;
    case 413: return RetCode::ImageTooLarge;
    default: return RetCode::NoImage;  // a body that is no readable form
    }
}

}  // namespace

CGatewayServer::CGatewayServer(const GatewayOptions& options, CEnginePool& engines)
    : m_options(options), m_policy{options.nMaxSkewMinutes}, m_engines(engines), m_translator(options.strTranslateUrl)
{
}

CGatewayServer::~CGatewayServer() = default;

RetCode CGatewayServer::CheckSignOf(const FormFields& form) const
{
    return CheckSign(FieldOf(form, "sign"), std::time(nullptr), m_policy);
}

RetCode CGatewayServer::ReadLines(const FormFields& form, std::vector<TextLine>& lines)
{
    std::string image;
    RetCode read = ReadImageField(form, image);
    if (read != RetCode::Ok)
        return read;
    PixPtr picture;
    RetCode decoded = DecodePicture(image, picture);
    if (decoded != RetCode::Ok)
        return decoded;
    // The lease is a local, so the engine stays borrowed until this function returns.
    CEnginePool::Lease engine = m_engines.Borrow();
    return engine->ReadLines(picture.get(), lines) ? RetCode::Ok : RetCode::EngineFailed;
}

std::string CGatewayServer::AnswerText(const std::string& segment, const FormFields& form)
{
    TextKind kind = TextKindOf(segment);
    if (kind == TextKind::Unknown)
        return RefusalEnvelope(RetCode::NoSuchPath);
    // The sign is checked before NotServed, so an unsigned request gets the sign's refusal even
    // for an unserved kind. An unknown path is refused before any sign check.
    RetCode code = CheckSignOf(form);
    if (code == RetCode::Ok && kind == TextKind::NotServed)
        code = RetCode::KindNotServed;
    std::vector<TextLine> lines;
    if (code == RetCode::Ok)
        code = ReadLines(form, lines);
    if (code != RetCode::Ok)
        return RefusalEnvelope(code);
    // On the Numbers path, the lines are filtered through KeepNumbers before the reply is built.
    return ResultEnvelope(OcrEngineReply(kind == TextKind::Numbers ? KeepNumbers(std::move(lines)) : lines));
}

std::string CGatewayServer::AnswerExercises(const FormFields& form)
{
    std::vector<TextLine> lines;
    RetCode code = CheckSignOf(form);
    if (code == RetCode::Ok)
        code = ReadLines(form, lines);
    if (code != RetCode::Ok)
        return RefusalEnvelope(code);
    return ResultEnvelope(ItrEngineReply(MarkExercises(lines)));
}

std::string CGatewayServer::AnswerTranslation(const FormFields& form)
{
    RetCode sign = CheckSignOf(form);
    if (sign != RetCode::Ok)
        return RefusalEnvelope(sign);
    // The translator returns the whole envelope itself.
    return m_translator.Translate(FieldOf(form, "text"), FieldOf(form, "from"), FieldOf(form, "to"));
}

bool CGatewayServer::Run(const TlsFiles& tls, int workers, const std::function<void(int port)>& onListening,
                         std::string& error)
{
    httplib::SSLServer* server = nullptr;
    {
        // The lock covers only the creation of the server and is not held across listen, so Stop
        // can take it while listen blocks.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStopped)
            return true;
        m_server = std::make_unique<httplib::SSLServer>(tls.strCert.c_str(), tls.strKey.c_str());
        server = m_server.get();
    }
    if (!server->is_valid()) {
        error = "cannot use the certificate " + tls.strCert + " with the key " + tls.strKey;
        return false;
    }
    // httplib calls this factory to make its queue, which has one thread per worker.
    server->new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<size_t>(workers)); };
    server->set_payload_max_length(kMaxBody);
    server->set_keep_alive_timeout(kKeepAliveSeconds);
    auto reply = [](httplib::Response& response, const std::string& envelope) { response.set_content(envelope, kJson); };
    // The regex captures the single path segment after /baidu/, which arrives as matches[1].
    server->Post(R"(/baidu/([^/]+))", [this, reply](const httplib::Request& request, httplib::Response& response) {
        reply(response, AnswerText(request.matches[1], FieldsOf(request)));
    });
    server->Post("/iflytek/itr", [this, reply](const httplib::Request& request, httplib::Response& response) {
        reply(response, AnswerExercises(FieldsOf(request)));
    });
    server->Post("/orlek/translate", [this, reply](const httplib::Request& request, httplib::Response& response) {
        reply(response, AnswerTranslation(FieldsOf(request)));
    });
    // Error statuses such as 404 and 413 still get an envelope the client can read.
    server->set_error_handler([reply](const httplib::Request&, httplib::Response& response) {
        reply(response, RefusalEnvelope(RefusalOfStatus(response.status)));
    });
    // An exception thrown in a handler is answered with status 500 and EngineFailed.
    server->set_exception_handler([reply](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        reply(response, RefusalEnvelope(RetCode::EngineFailed));
    });
    int port = m_options.nPort;
    // Port 0 asks for any free port. bind_to_any_port returns the port it got, or -1 on failure.
    if (port == 0)
        port = server->bind_to_any_port(m_options.strHost.c_str());
    else if (!server->bind_to_port(m_options.strHost.c_str(), port))
        port = -1;
    if (port < 0) {
        // The message gives the configured port, which is 0 when any port was asked for.
        error = "cannot listen on " + m_options.strHost + ":" + std::to_string(m_options.nPort);
        return false;
    }
    // The callback receives the real port before listen_after_bind blocks.
    onListening(port);
    // This blocks until Stop is called, and its result becomes Run's result.
    return server->listen_after_bind();
}

void CGatewayServer::Stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStopped = true;
    // m_server is still null when Stop comes before Run.
    if (m_server)
        m_server->stop();
}
