// Keys pressed on the keyboard of the X server a window test runs on (xdotool, through XTEST), as
// a hand presses them: they go to the window the window manager gives the keyboard, with the
// server's own instants and the server's repeats of a key held down. The test waits in an event
// loop as the program's own, which takes each event as it comes: so Qt marks only some repeats as
// repeats, as it does for a user (a loop that sleeps between its rounds finds each repeat's release
// and press together, and Qt marks them all). The test presses no other key meanwhile.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <functional>
#include <map>
#include <string>

// The X name of the key that types `c`: itself for a letter or a digit.
inline std::string NomeTastoX(char c)
{
    static const std::map<char, const char*> segni = {
        {'-', "minus"}, {'.', "period"}, {'/', "slash"}, {'_', "underscore"}};
    const auto segno = segni.find(c);
    return segno != segni.end() ? segno->second : std::string(1, c);
}

class TastieraX : public QAbstractNativeEventFilter {
public:
    // `tasto`: the X name of the key ("Return", "KP_Enter").
    explicit TastieraX(const char* tasto) : tasto_(QString::fromLatin1(tasto))
    {
        qApp->installNativeEventFilter(this);
    }
    ~TastieraX() override { qApp->removeNativeEventFilter(this); }
    TastieraX(const TastieraX&) = delete;
    TastieraX& operator=(const TastieraX&) = delete;

    // The key pressed and released; back once the program has had the release.
    void Premi()
    {
        const int rilasci = rilasci_;
        Xdotool("key");
        EXPECT_TRUE(Attendi([&] { return rilasci_ > rilasci; }, 5000)) << "no release of " << Nome();
    }

    // The key held down until the program has had `volte` presses of it, the server's repeats
    // included, then released; back once the program has had the last release.
    void Tieni(int volte)
    {
        const int pressioni = pressioni_;
        const int rilasci = rilasci_;
        Xdotool("keydown");
        EXPECT_TRUE(Attendi([&] { return pressioni_ - pressioni >= volte; }, 10000))
            << pressioni_ - pressioni << " presses of " << Nome() << " held";
        Xdotool("keyup");
        EXPECT_TRUE(Attendi([&] { return rilasci_ - rilasci == pressioni_ - pressioni; }, 5000))
            << "no last release of " << Nome();
    }

    // Seen as the X server hands them over, before Qt, which drops a key for a window that a
    // modal one blocks.
    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto risposta = static_cast<const xcb_generic_event_t*>(messaggio)->response_type & 0x7f;
        pressioni_ += risposta == XCB_KEY_PRESS ? 1 : 0;
        rilasci_ += risposta == XCB_KEY_RELEASE ? 1 : 0;
        if (ciclo_ && (risposta == XCB_KEY_PRESS || risposta == XCB_KEY_RELEASE))
            ciclo_->quit();  // to look at the counts once Qt has handled the key
        return false;
    }

private:
    // Runs an event loop until `fatto` holds, looked at after each key, or `ms` have passed.
    bool Attendi(const std::function<bool()>& fatto, int ms)
    {
        QDeadlineTimer scadenza(ms);
        while (!fatto() && !scadenza.hasExpired()) {
            QEventLoop ciclo;
            QTimer::singleShot(scadenza.remainingTime(), &ciclo, &QEventLoop::quit);
            ciclo_ = &ciclo;
            ciclo.exec();
            ciclo_ = nullptr;
        }
        return fatto();
    }

    std::string Nome() const { return tasto_.toStdString(); }

    void Xdotool(const char* azione) const
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QString::fromLatin1(azione), tasto_}), 0)
            << "xdotool " << azione << " " << Nome();
    }

    QString tasto_;
    QEventLoop* ciclo_ = nullptr;
    int pressioni_ = 0;
    int rilasci_ = 0;
};
