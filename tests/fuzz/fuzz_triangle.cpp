// The triangle solvers over any box texts: the right table, the general table with the acute
// choice, or with any set of obtuse flags. A run ends normally or by a CalcError, never anything
// else; it fills only empty boxes, and whatever it writes before it ends must pass the
// written-number oracle (fuzzsupport.h), not negative from measures that are not negative.
//
// Input: byte 0 picks the table and flags (bits 0-1: right, acute, obtuse, obtuse; bits 2-4:
// the obtuse flags of A, B, C) and the locale (bits 5-6); the rest is the box texts as UTF-8,
// separated by "|", missing boxes empty.
#include "core/failure.h"
#include "core/number_text.h"
#include "fuzzsupport.h"
#include "core/triangle.h"

#include <QStringList>

using namespace calc;


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    fuzz::useLocale(std::uint8_t(mode >> 5));
    const bool right = (mode & 3) == 0;
    const triangle::Table& table = right ? triangle::rightTable() : triangle::generalTable();
    triangle::ObtuseFlags obtuse{};
    if ((mode & 3) >= 2)
        obtuse = {bool(mode & 4), bool(mode & 8), bool(mode & 16)};

    QStringList texts = fuzz::utf8(data + 1, size - 1).split(u'|');
    while (texts.size() > table.boxes)
        texts.removeLast();
    while (texts.size() < table.boxes)
        texts.append(QString());
    const QStringList typed = texts;

    bool nonNegative = true;
    for (const QString& t : typed)
        if (calc::parseValue(t) < 0.0)
            nonNegative = false;

    try {
        triangle::solve(table, texts, obtuse);
    } catch (const calc::CalcError&) {
        // A failing step ends the run; the boxes written before it stay.
    } catch (...) {
        fuzz::fail("a solver threw something else than CalcError", typed.join(u'|'), __FILE__,
                   __LINE__);
    }

    FUZZ_CHECK(texts.size() == table.boxes, typed.join(u'|'));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i] == typed[i])
            continue;
        const QString report = QStringLiteral("%1 %2 [%3] -> [%4]: box %5")
                                   .arg(QLocale().name(),
                                        right ? QStringLiteral("right")
                                              : QStringLiteral("general %1%2%3")
                                                    .arg(obtuse[0])
                                                    .arg(obtuse[1])
                                                    .arg(obtuse[2]),
                                        typed.join(u'|'), texts.join(u'|'))
                                   .arg(i);
        FUZZ_CHECK(typed[i].isEmpty(), report); // only empty boxes are filled
        fuzz::checkWrittenNumber(texts[i], nonNegative, report);
    }
    return 0;
}
