#pragma once
// A translator that gives back every text it is asked for between « and », installed for the
// life of the object: a text a window shows without the marks did not go through translation.
#include <QCoreApplication>
#include <QTranslator>

namespace testsupport {

class MarkedTexts : public QTranslator {
public:
    MarkedTexts() { QCoreApplication::installTranslator(this); }
    ~MarkedTexts() override { QCoreApplication::removeTranslator(this); }
    MarkedTexts(const MarkedTexts&) = delete;
    MarkedTexts& operator=(const MarkedTexts&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return mark(QString::fromUtf8(source));
    }
    static QString mark(const QString& text) { return u'\u00AB' + text + u'\u00BB'; }
    static bool isMarked(const QString& text)
    {
        return text.startsWith(u'\u00AB') && text.endsWith(u'\u00BB');
    }
};

} // namespace testsupport
