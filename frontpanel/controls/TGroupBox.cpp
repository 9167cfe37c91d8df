// SPDX-License-Identifier: MIT
#include "TGroupBox.h"

#include "DefinedPlaces.h"
#include "GroupBoxFrame.h"

#include <QEvent>
#include <QLayout>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// A visible group box inside `box` that covers it whole, standing in its place.
bool standsInPlace(const QWidget *child, const QWidget *box)
{
    return qobject_cast<const QGroupBox *>(child) && !child->isHidden() && child->geometry().contains(box->rect());
}

// A box's children with defined coordinates go within its room for them;
// a box standing in its place is no child to place.
class GroupBoxPlaces final : public DefinedPlaces {
public:
    explicit GroupBoxPlaces(TGroupBox *box) : DefinedPlaces(box), box_(box) {}

protected:
    QRect room() const override { return box_->roomForChildren(); }
    bool takesPart(const QWidget *child) const override { return !standsInPlace(child, box_); }
    bool placesNow() const override { return box_->isVisible() && !box_->layout(); }

private:
    const TGroupBox *box_;
};

} // namespace

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent), places_(new GroupBoxPlaces(this)) {}

void TGroupBox::setTitle(const QString &title)
{
    QGroupBox::setTitle(title);
    room_.reset();
    fitContents();
}

bool TGroupBox::event(QEvent *event)
{
    const bool handled = QGroupBox::event(event);
    switch (event->type()) {
    case QEvent::Polish: // the box has the style it is shown with
        room_.reset();
        break;
    case QEvent::Show: // the first fit comes once all the definition is in place
        if (layout())
            fitLayout(roomForChildren());
        break;
    case QEvent::Resize: // the frame's bottom and right lines move
        room_.reset();
        break;
    default:
        break;
    }
    return handled;
}

void TGroupBox::changeEvent(QEvent *event)
{
    // The contents rectangle and the frame follow the style, the font, the
    // direction and the caption.
    QGroupBox::changeEvent(event);
    switch (event->type()) {
    case QEvent::ContentsRectChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        room_.reset();
        fitContents();
        break;
    default:
        break;
    }
}

void TGroupBox::paintEvent(QPaintEvent *event)
{
    if (!coveredByABoxInside())
        QGroupBox::paintEvent(event);
}

bool TGroupBox::coveredByABoxInside() const
{
    const auto children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(),
                       [this](const QWidget *child) { return standsInPlace(child, this); });
}

QMargins TGroupBox::frameInsets() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return groupBoxFrameInsets(this, option);
}

QRect TGroupBox::insideFrameLines() const
{
    const QMargins insets = frameInsets();
    return QRect(QPoint(insets.left(), insets.top()),
                 QPoint(width() - 1 - insets.right(), height() - 1 - insets.bottom()));
}

QRect TGroupBox::roomForChildren() const
{
    if (!room_)
        room_ = measureRoom();
    return *room_;
}

QRect TGroupBox::measureRoom() const
{
    QRect room = contentsRect();
    const QRect inside = insideFrameLines();
    // A pixel of the box's own colour between a child and a line, and the
    // style's spacing between rows below the top line.
    int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
    if (spacing < 0)
        spacing = style()->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, Qt::Vertical, nullptr, this);
    if (inside.top() > 0)
        room.setTop(std::max(room.top(), inside.top() + std::max(spacing, 1)));
    if (inside.left() > 0)
        room.setLeft(std::max(room.left(), inside.left() + 1));
    if (inside.right() < width() - 1)
        room.setRight(std::min(room.right(), inside.right() - 1));
    if (inside.bottom() < height() - 1)
        room.setBottom(std::min(room.bottom(), inside.bottom() - 1));
    if (!title().isEmpty()) {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect caption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        room.setTop(std::max(room.top(), caption.bottom() + 1));
    }
    return room;
}

void TGroupBox::fitContents()
{
    // A box is fitted once it is shown, and again at each change while it
    // is: until then its style, font and caption may still change.
    if (!isVisible())
        return;
    if (layout())
        fitLayout(roomForChildren());
    else
        places_->place();
}

void TGroupBox::fitLayout(const QRect &room)
{
    QLayout *items = layout();
    if (!marginsRead_) {
        marginsRead_ = true;
        definedMargins_ = items->contentsMargins();
    }
    // The layout fills the contents rectangle; its margins keep the items
    // within the room, and no closer to the contents' edges than defined.
    const QRect contents = contentsRect();
    const QMargins clear(room.left() - contents.left(), room.top() - contents.top(), contents.right() - room.right(),
                         contents.bottom() - room.bottom());
    const QMargins margins(std::max(definedMargins_.left(), clear.left()), std::max(definedMargins_.top(), clear.top()),
                           std::max(definedMargins_.right(), clear.right()),
                           std::max(definedMargins_.bottom(), clear.bottom()));
    if (margins != items->contentsMargins())
        items->setContentsMargins(margins);

    const QMargins frame = contentsMargins();
    const int definedHeight = height() - grown_;
    const int needed = items->minimumSize().height() + frame.top() + frame.bottom();
    const int grown = std::max(0, needed - definedHeight);
    if (grown == grown_)
        return;
    const int bottom = geometry().bottom();
    grown_ = grown;
    setGeometry(x(), bottom + 1 - (definedHeight + grown), width(), definedHeight + grown);
    // A frame squeezed into the defined height may have shown its lines
    // where they are not once the box has grown: the items are fitted again
    // to the lines of the new height, a few times at the most.
    if (regrowths_ < 3) {
        ++regrowths_;
        room_.reset();
        fitLayout(roomForChildren());
        --regrowths_;
    }
}
