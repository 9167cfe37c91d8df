// SPDX-License-Identifier: MIT
// The pieces of a text that assistive technologies ask for by offset, taken
// alone: the item at an offset and the ones before and after it, and every
// query at every offset ending with a piece inside the text, or none.
#include "TextItems.h"

#include <QTest>

// Checks TextItems with plain strings, no widget or accessible interface between. Each query,
// before, at or after, maps a text, an offset and a boundary to a span, and take turns that span
// into its piece and writes the start and end. The first test compares the three pieces at a
// chosen offset with expected strings. The second expects no particular piece, only that the
// reported positions agree with the returned piece at every offset.
class TextItemsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void items_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("after");
        const int word = QAccessible::WordBoundary, character = QAccessible::CharBoundary,
                  sentence = QAccessible::SentenceBoundary, line = QAccessible::LineBoundary;
        // Offset 1 is the length of "0", so no item lies at it, yet the word that ends there still
        // counts as the one before.
        QTest::newRow("the word at the end of \"0\"") << "0" << word << 1 << "0" << "" << "";
        QTest::newRow("the word at the start of \"0\"") << "0" << word << 0 << "" << "0" << "";
        QTest::newRow("a word inside") << "20 480 Hz" << word << 4 << " " << "480" << " ";
        // A run of space is an item of its own: offset 2 is the space between "20" (0 to 1) and
        // "480" (3 to 5), so both words are its neighbours.
        QTest::newRow("the space between words") << "20 480 Hz" << word << 2 << "20" << " " << "480";
        QTest::newRow("the last word") << "20 480 Hz" << word << 8 << " " << "Hz" << "";
        QTest::newRow("a character") << "180" << character << 1 << "1" << "8" << "0";
        QTest::newRow("after the last character") << "180" << character << 3 << "0" << "" << "";
        // The space after a full stop belongs to the sentence it ends, so "One. " fills 0 to 4 and
        // offset 6 falls in "Two.".
        QTest::newRow("the second sentence") << "One. Two." << sentence << 6 << "One. " << "Two." << "";
        QTest::newRow("a field's one line") << "20 Hz" << line << 2 << "" << "20 Hz" << "";
        // "Memo1" and its line feed fill 0 to 5, so offset 8 is the O of "DIO3".
        QTest::newRow("the log's middle line, with its line feed")
            << "Memo1\nDIO3 = 0: success\nDACDirect:  Timeout" << line << 8 << "Memo1\n" << "DIO3 = 0: success\n"
            << "DACDirect:  Timeout";
        // The column holds int and QTest checks the type of each value streamed into a row, hence
        // the cast of the enumerator.
        QTest::newRow("no boundary") << "20 Hz" << int(QAccessible::NoBoundary) << 2 << "" << "20 Hz" << "";
        QTest::newRow("empty") << "" << word << 0 << "" << "" << "";
    }

    void items()
    {
        QFETCH(QString, text);
        QFETCH(int, boundary);
        QFETCH(int, offset);
        QFETCH(QString, before);
        QFETCH(QString, at);
        QFETCH(QString, after);
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        // -3 is neither a position nor the -1 that stands for no piece.
        int start = -3, end = -3;
        QCOMPARE(TextItems::take(text, TextItems::before(text, offset, type), &start, &end), before);
        QCOMPARE(TextItems::take(text, TextItems::at(text, offset, type), &start, &end), at);
        QCOMPARE(TextItems::take(text, TextItems::after(text, offset, type), &start, &end), after);
    }

    void everyQueryEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a number") << "20480";
        QTest::newRow("words, sentences and spaces at the end") << "20 480 Hz. Or less!  ";
        QTest::newRow("lines, one empty") << "Memo1\n\nDACDirect:  Timeout\n";
        QTest::newRow("empty") << "";
    }

    // At every offset from 0 to the end, each query of each boundary gives
    // a span inside the text whose piece is what it returns, or none.
    void everyQueryEnds()
    {
        QFETCH(QString, text);
        using Find = TextItems::Span (*)(const QString &, int, QAccessible::TextBoundaryType);
        const Find finds[] = {TextItems::before, TextItems::at, TextItems::after};
        const QAccessible::TextBoundaryType boundaries[] = {
            QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
            QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
        const int length = int(text.size());
        for (const Find find : finds) {
            for (const QAccessible::TextBoundaryType boundary : boundaries) {
                // The end itself is included, so an empty text is still queried once, at offset 0.
                for (int offset = 0; offset <= length; ++offset) {
                    int start = -3, end = -3;
                    const QString got = TextItems::take(text, find(text, offset, boundary), &start, &end);
                    const QString where = QStringLiteral("boundary %1, offset %2: %3..%4 \"%5\"")
                                              .arg(boundary).arg(offset).arg(start).arg(end).arg(got);
                    // Either both positions are -1 with an empty piece, or they enclose exactly
                    // the returned text; positions left at -3 fail both halves.
                    QVERIFY2((start == -1 && end == -1 && got.isEmpty()) ||
                                 (0 <= start && start <= end && end <= length && got == text.mid(start, end - start)),
                             qPrintable(where));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TextItemsTest)
#include "tst_textitems.moc"
