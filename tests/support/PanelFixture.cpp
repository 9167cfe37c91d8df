// SPDX-License-Identifier: MIT
#include "PanelFixture.h"

#include "FakeDevice.h"
#include "PanelTestMain.h"
#include "TForm1Access.h"

#include <QTest>
#include <QToolButton>

PanelFixture::PanelFixture()
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        QTest::qFail("the window was not shown", __FILE__, __LINE__);
    forget();
}

void PanelFixture::forget()
{
    fake::reset();
    form.Memo1->setPlainText(QStringLiteral("Memo1"));
    shownErrors().clear();
}

void PanelFixture::perform(const QString &action)
{
    if (action == QLatin1String("start"))
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    else if (action == QLatin1String("stop"))
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    else if (action == QLatin1String("close"))
        QVERIFY(form.close());
    else if (action == QLatin1String("poll"))
        poll();
    else if (action == QLatin1String("bit"))
        QTest::mouseClick(form.C4, Qt::LeftButton);
    else if (action == QLatin1String("phase"))
        QTest::mouseClick(form.UpDown2->upButton(), Qt::LeftButton);
    else
        QFAIL(qPrintable(QStringLiteral("no action named '%1'").arg(action)));
}

void PanelFixture::poll()
{
    TForm1Access::ADCIdle(form);
}

void PanelFixture::replacePhaseText(QLineEdit *edit, const QString &text)
{
    edit->setText(text == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7"));
    forget();
    edit->setText(text);
}
