/*
 * Delivers each mail on thread_, either as a file in a folder or through libcurl to an SMTP relay,
 * depending on whether smtpUrl is set. send() returns before delivery, so the outcome goes to the
 * log and not to the caller. Both ways of delivery throw on failure, and the posted job turns that
 * into a log line.
 */
#include "server/net/mailer.h"

#include <curl/curl.h>
#include <sodium.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

namespace server {
namespace {

constexpr long kRelayTimeoutMs = 30000;

// The part of the message libcurl has yet to take; it is a view, so the mail must outlive the
// transfer.
struct Upload {
  std::string_view rest;
};

// libcurl calls this until it returns 0. A message of 20000 bytes with a buffer of 16384 gives
// 16384, then 3616, then 0.
std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* upload) {
  auto& from = static_cast<Upload*>(upload)->rest;
  const std::size_t n = std::min(size * count, from.size());
  std::copy_n(from.data(), n, buffer);
  from.remove_prefix(n);
  return n;
}

// The time in milliseconds comes first and the random part keeps apart mails made in the same
// millisecond.
std::string uniqueName() {
  std::array<unsigned char, 8> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // 8 bytes make 16 hex digits, and the terminator takes the 17th place.
  std::array<char, 17> hex{};
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "-" + hex.data();
}

}  // namespace

Mailer::Mailer(MailSettings settings, LogSink log) : settings_(std::move(settings)), log_(std::move(log)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

Mailer::~Mailer() {
  // Mails still queued use this object and libcurl, so they finish before either goes.
  thread_.join();
  curl_global_cleanup();
}

void Mailer::log(std::string_view outcome) const {
  if (log_) log_(logLine({std::nullopt, {}, std::nullopt, "mail", outcome}));
}

void Mailer::send(Mail mail) {
  asio::post(thread_, [this, mail = std::move(mail)] {
    // An exception that left the job would end the process.
    try {
      if (settings_.smtpUrl.empty()) {
        toOutbox(mail);
      } else {
        toRelay(mail);
      }
    } catch (const std::exception& error) {
      log(std::string("not sent: ") + error.what());
    }
  });
}

void Mailer::toOutbox(const Mail& mail) const {
  const std::filesystem::path folder(settings_.outbox);
  std::filesystem::create_directories(folder);
  const std::string name = uniqueName();
  const std::filesystem::path partial = folder / (name + ".part");
  {
    std::ofstream out(partial, std::ios::binary);
    out << mail.message;
    // The stream keeps its error state, so this one test also catches a failed open or write.
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  // The file is closed by now, and a reader that looks for .eml files does not meet a half-written
  // one.
  std::filesystem::rename(partial, folder / (name + ".eml"));
  log("put in the outbox as " + name + ".eml");
}

void Mailer::toRelay(const Mail& mail) const {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) throw std::runtime_error("libcurl cannot start");
  CURL* c = curl.get();
  const std::string from = "<" + mail.from + ">";
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> to(
      curl_slist_append(nullptr, ("<" + mail.to + ">").c_str()), curl_slist_free_all);
  Upload upload{mail.message};
  curl_easy_setopt(c, CURLOPT_URL, settings_.smtpUrl.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // With a plain smtp URL the connection must be upgraded to TLS, or the transfer fails.
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to match the host name.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings_.smtpCaFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, settings_.smtpCaFile.c_str());
  if (!settings_.smtpUser.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, settings_.smtpUser.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, settings_.smtpPassword.c_str());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  // libcurl copies the strings it is given but not this list, which must last until the transfer
  // ends.
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, to.get());
  curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
  curl_easy_setopt(c, CURLOPT_READDATA, &upload);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  // Limits the whole transfer, connecting included, so a stalled relay cannot hold up the thread
  // for longer.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, kRelayTimeoutMs);
  // Keeps libcurl from using signals for time-outs, which do not suit a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK) throw std::runtime_error(std::string("the relay refused it: ") + curl_easy_strerror(result));
  log("handed to the relay");
}

}  // namespace server
