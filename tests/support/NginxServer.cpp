/*
 * Runs a real nginx as a child process on a free loopback port, with its configuration, logs and
 * documents in a folder of its own. The constructor prepares the folders and tries start() up to
 * five times; each try picks a port, writes the configuration, forks and waits until that child
 * answers. pid_ ties the steps together: start() sets it, and stop(), also called by the
 * destructor, ends the child and puts it back to -1.
 */
#include "NginxServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

// Binds port 0 so the kernel picks a port, reads it back and lets it go again. The port is
// therefore only known to have been free at that moment. Returns 0 on failure.
int freePort() {
    int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// Succeeds when any process listens on the port, which is why start() checks the pid file as well.
bool accepts(int port) {
    int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return ok;
}

// A missing or still empty file fails to parse and gives false. So does a file left by an earlier
// attempt, since it names another process.
bool namesProcess(const std::string& pidFile, pid_t process) {
    std::ifstream in(pidFile);
    long named = 0;
    return static_cast<bool>(in >> named) && named == process;
}

// As root nginx hands its workers to an unprivileged user, which must be named with its group.
std::string userDirective() {
    // Without root nginx can't switch users, so the directive is left out.
    if (::geteuid() != 0)
        return "";
    const passwd* nobody = ::getpwnam("nobody");
    const group* itsGroup = nobody ? ::getgrgid(nobody->pw_gid) : nullptr;
    if (itsGroup == nullptr)
        return "user root;\n";
    // The group can't be assumed to share the user's name: on Debian this gives "user nobody
    // nogroup;".
    return std::string("user nobody ") + itsGroup->gr_name + ";\n";
}

std::string listenDirective(int port, const NginxServer::Options& options) {
    std::string listen = "    listen 127.0.0.1:" + std::to_string(port);
    // TLS needs both files. The constructor sets https_ by the same test, so the scheme in url()
    // matches what is served here; change the two together.
    if (options.certificateFile.empty() || options.keyFile.empty())
        return listen + ";\n";
    return listen + " ssl;\n    ssl_certificate " + options.certificateFile +
           ";\n    ssl_certificate_key " + options.keyFile + ";\n";
}

std::string configuration(const std::string& folder, int port,
                          const NginxServer::Options& options) {
    // nginx creates the last folder of each temp path itself but not its parent, so the
    // constructor makes "temp" first.
    const std::string temp = folder + "/temp/";
    // "daemon off" keeps the master in the forked process, so the pid that start() holds is the
    // one nginx writes to its pid file. httpConfig lands at http level, before the server block,
    // and serverConfig inside that block.
    return userDirective() +
           "daemon off;\n"
           "worker_processes 1;\n"
           "pid " +
           folder +
           "/nginx.pid;\n"
           "error_log " +
           folder +
           "/error.log info;\n"
           "events { worker_connections 64; }\n"
           "http {\n"
           "  access_log " +
           folder +
           "/access.log;\n"
           "  client_body_temp_path " +
           temp +
           "body;\n"
           "  proxy_temp_path " +
           temp +
           "proxy;\n"
           "  fastcgi_temp_path " +
           temp +
           "fastcgi;\n"
           "  uwsgi_temp_path " +
           temp +
           "uwsgi;\n"
           "  scgi_temp_path " +
           temp +
           "scgi;\n"
           "  types { text/html html; text/plain txt; application/json json; image/png png; }\n"
           "  default_type application/octet-stream;\n" +
           options.httpConfig + "\n  server {\n" + listenDirective(port, options) + "    root " +
           folder + "/www;\n" + options.serverConfig +
           "\n  }\n"
           "}\n";
}

const char* nginxBinary() {
    // The bare name makes execlp search PATH, which for ordinary users often lacks /usr/sbin.
    return ::access("/usr/sbin/nginx", X_OK) == 0 ? "/usr/sbin/nginx" : "nginx";
}

}  // namespace

NginxServer::NginxServer(const std::string& serverConfig)
    : NginxServer(Options{serverConfig, "", "", ""}) {}

NginxServer::NginxServer(const Options& options) {
    https_ = !options.certificateFile.empty() && !options.keyFile.empty();
    // Workers running as nobody must reach the documents.
    ::chmod(folder_.path().c_str(), 0755);
    ::mkdir(documentRoot().c_str(), 0755);
    ::mkdir(folder_.file("temp").c_str(), 0755);
    // Each attempt picks a new port, so losing one to another process costs only a retry.
    for (int attempt = 0; attempt < 5 && !running(); ++attempt)
        start(options);
}

NginxServer::~NginxServer() {
    stop();
}

std::string NginxServer::url(const std::string& path) const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

// For "a/b/c.html" the loop makes www/a, then www/a/b. Results of mkdir are ignored because the
// folders may exist already; a folder that is really missing shows up as a failed write.
bool NginxServer::addFile(const std::string& name, const std::string& content) const {
    // Folders on the way are made readable for the workers too.
    for (std::size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1))
        ::mkdir(folder_.file("www/" + name.substr(0, slash)).c_str(), 0755);
    if (!folder_.write("www/" + name, content))
        return false;
    return ::chmod(folder_.file("www/" + name).c_str(), 0644) == 0;
}

bool NginxServer::start(const Options& options) {
    port_ = freePort();
    const std::string config = folder_.file("nginx.conf");
    if (port_ == 0 || !folder_.write("nginx.conf", configuration(folder_.path(), port_, options)))
        return false;
    // Everything the child needs is prepared first: after fork only exec-safe calls remain.
    const std::string output = folder_.file("stderr.log");
    // Passed with -e as well as in the configuration, so that errors from before the configuration
    // is read also land in the folder.
    const std::string errorLog = folder_.file("error.log");
    const char* binary = nginxBinary();
    pid_t child = ::fork();
    if (child == 0) {
        int log = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execlp(binary, binary, "-p", folder_.path().c_str(), "-c", config.c_str(), "-e",
                 errorLog.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (child < 0)
        return false;
    pid_ = child;
    // The port was free when probed but another process may have bound it since: only once
    // nginx has written its pid file (after binding its own socket) does a connection reach it.
    const std::string pidFile = folder_.file("nginx.pid");
    // 1000 rounds with 10 ms sleeps allow about ten seconds for startup.
    for (int wait = 0; wait < 1000; ++wait) {
        if (namesProcess(pidFile, child) && accepts(port_))
            return true;
        int status = 0;
        // The child ended early, for example because the port was taken or execlp failed. waitpid
        // has reaped it, so pid_ is cleared to keep stop() from signalling a number the system may
        // reuse.
        if (::waitpid(child, &status, WNOHANG) == child) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The child is alive but never became ready; it must be gone before the next attempt starts
    // another.
    stop();
    return false;
}

void NginxServer::stop() {
    // Makes repeated calls harmless, as after a failed start followed by the destructor.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    // Waiting for the exit reaps the child, and nginx is gone before the caller goes on.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}
