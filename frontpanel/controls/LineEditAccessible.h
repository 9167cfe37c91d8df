// SPDX-License-Identifier: MIT
// What assistive technologies see of a line edit, in place of Qt's own: the
// text and editing interfaces, whose queries by offset all end (Qt 6.4's
// own never returns from the word or sentence at the end of the text).
#pragma once

#include "TextItems.h"

#include <QAccessibleWidget>

class QLineEdit;

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit, QAccessible::Role role = QAccessible::EditableText);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    QLineEdit *edit() const;

private:
    // What the edit shows, as assistive technologies may read it: nothing
    // of a hidden text.
    QString shownText() const;
    // An offset as the queries take it: -1 the end, -2 the cursor.
    int resolved(int offset) const;
    // The piece of the shown text that `find` gives for `offset`, with its ends.
    QString piece(TextItems::Span (*find)(const QString &, int, QAccessible::TextBoundaryType), int offset,
                  QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const;
};
