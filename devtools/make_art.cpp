// Draws the program's pictures into resources/: launcher buttons, hub buttons, the About
// banner, window icons and the pictures of a few windows. Run from the source folder:
//   build/make_art resources
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Output folder, set by main before any drawing; every saved path is relative to it.
QString out;

// Writes the image under out, creating the intermediate folders first so that a name like
// hub/bVol.png can be saved into an empty output folder, then prints the path it wrote. A quality
// of -1 leaves Qt's default; only the JPEG call passes one.
void save(const QImage& img, const QString& name, const char* format = "PNG", int quality = -1) {
    const QString path = out + u'/' + name;
    QDir().mkpath(QFileInfo(path).path());
    img.save(path, format, quality);
    printf("%s\n", qPrintable(path));
}

// Every picture starts here: a premultiplied ARGB image filled with one colour, transparent unless
// the caller gives another.
QImage canvas(int w, int h, const QColor& fill = Qt::transparent) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// A rounded button face with a vertical gradient, 135% lighter at the top and 115% darker at the
// bottom, and a border darker still. The half-pixel inset puts the 1-pixel pen on pixel centres so
// the border stays sharp, and the corner radius is 18% of each side, 7.92 px on a 44-px tile.
void tile(QPainter& p, const QRectF& r, const QColor& base) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base.darker(115));
    p.setPen(QPen(base.darker(150), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.18, r.height() * 0.18);
}

// Draws the text twice, first in translucent black one pixel down and to the right as a shadow,
// then in white on top; the size is truncated to whole pixels.
void symbol(QPainter& p, const QRectF& r, const QString& text, qreal size) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(static_cast<int>(size));
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

// A wheel scaled by r: a dark disc, 24 tread marks 15 degrees apart from 0.82r to 0.98r, a shaded
// rim of 0.58r, five lug holes 72 degrees apart at 0.32r, and a hub of 0.12r.
void tyre(QPainter& p, QPointF c, qreal r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 44));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(90, 90, 96), r * 0.06));
    for (int i = 0; i < 24; ++i) {
        // save and restore undo each translate and rotate, so every mark is turned from the
        // unrotated frame and the turns do not add up.
        p.save();
        p.translate(c);
        p.rotate(i * 15);
        p.drawLine(QPointF(0, -r * 0.98), QPointF(0, -r * 0.82));
        p.restore();
    }
    QRadialGradient rim(c, r * 0.6);
    rim.setColorAt(0, QColor(235, 235, 240));
    rim.setColorAt(1, QColor(150, 155, 165));
    p.setPen(QPen(QColor(80, 80, 90), 1));
    p.setBrush(rim);
    p.drawEllipse(c, r * 0.58, r * 0.58);
    p.setBrush(QColor(70, 70, 80));
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 72);
        p.drawEllipse(QPointF(0, -r * 0.32), r * 0.07, r * 0.07);
        p.restore();
    }
    // The hub reuses the lug holes' brush and the rim's pen.
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

// A side view of a car, drawn in fractions of r so it scales to any rectangle. The wheels sit at
// 78% of the height with a radius of 20% of it, so their bottoms end at 98% and stay inside r.
void car(QPainter& p, const QRectF& r, const QColor& body) {
    QPainterPath path;
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    path.moveTo(x + w * 0.02, y + h * 0.78);
    path.lineTo(x + w * 0.02, y + h * 0.55);
    path.quadTo(x + w * 0.05, y + h * 0.45, x + w * 0.22, y + h * 0.42);
    path.lineTo(x + w * 0.36, y + h * 0.18);
    path.quadTo(x + w * 0.42, y + h * 0.1, x + w * 0.55, y + h * 0.1);
    path.lineTo(x + w * 0.72, y + h * 0.12);
    path.quadTo(x + w * 0.8, y + h * 0.15, x + w * 0.86, y + h * 0.4);
    path.quadTo(x + w * 0.98, y + h * 0.45, x + w * 0.98, y + h * 0.6);
    path.lineTo(x + w * 0.98, y + h * 0.78);
    path.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, body.lighter(140));
    g.setColorAt(1, body.darker(130));
    p.setPen(QPen(body.darker(170), 1.2));
    p.setBrush(g);
    p.drawPath(path);
    p.setBrush(QColor(200, 225, 245));
    p.setPen(QPen(body.darker(170), 1));
    QPolygonF glass;
    glass << QPointF(x + w * 0.27, y + h * 0.42) << QPointF(x + w * 0.39, y + h * 0.2)
          << QPointF(x + w * 0.7, y + h * 0.2) << QPointF(x + w * 0.78, y + h * 0.42);
    p.drawPolygon(glass);
    tyre(p, QPointF(x + w * 0.24, y + h * 0.78), h * 0.2);
    tyre(p, QPointF(x + w * 0.78, y + h * 0.78), h * 0.2);
}

void launcher() {
    {
        QImage img = canvas(64, 64);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A radius of 30 on a 64-px canvas leaves 2 px clear on every side.
        tyre(p, QPointF(32, 32), 30);
        save(img, QStringLiteral("launcher/tires.png"));
    }
    {
        QImage img = canvas(84, 64);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // An air intake: a trumpet with flow lines.
        QPainterPath horn;
        horn.moveTo(18, 6);
        horn.cubicTo(30, 22, 30, 22, 30, 40);
        horn.lineTo(30, 60);
        horn.lineTo(54, 60);
        horn.lineTo(54, 40);
        horn.cubicTo(54, 22, 54, 22, 66, 6);
        horn.closeSubpath();
        QLinearGradient g(18, 0, 66, 0);
        g.setColorAt(0, QColor(150, 155, 165));
        g.setColorAt(0.5, QColor(240, 240, 245));
        g.setColorAt(1, QColor(130, 135, 145));
        p.setPen(QPen(QColor(70, 70, 80), 1.5));
        p.setBrush(g);
        p.drawPath(horn);
        p.setPen(QPen(QColor(30, 120, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            QPainterPath flow;
            flow.moveTo(8 + i * 4, 4 + i * 2);
            flow.quadTo(42, 10 + i * 3, 76 - i * 4, 4 + i * 2);
            // No brush, so each open flow curve is only stroked and not filled shut.
            p.setBrush(Qt::NoBrush);
            p.drawPath(flow);
        }
        save(img, QStringLiteral("launcher/aircapacity.png"));
    }
    {
        QImage img = canvas(84, 64);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        car(p, QRectF(2, 8, 80, 48), QColor(200, 40, 40));
        // The centre of gravity marker.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(46, 36), 7, 7);
        p.setBrush(Qt::black);
        // Pie angles are in sixteenths of a degree; the quarters from 0 to 90 and from 180 to 270
        // degrees are black, and the other two stay white.
        p.drawPie(QRectF(39, 29, 14, 14), 0, 90 * 16);
        p.drawPie(QRectF(39, 29, 14, 14), 180 * 16, 90 * 16);
        save(img, QStringLiteral("launcher/gforce.png"));
    }
    {
        QImage img = canvas(84, 64);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colors[] = {QColor(40, 110, 200), QColor(50, 160, 90), QColor(230, 140, 30),
                                 QColor(150, 80, 190)};
        const char* marks[] = {"km", "°F", "kg", "%"};
        for (int i = 0; i < 4; ++i) {
            // A 2 by 2 grid: i % 2 picks the column and i / 2 the row, 32 and 31 px apart; i = 3
            // puts its tile at (44, 33).
            const QRectF r(12 + (i % 2) * 32, 2 + (i / 2) * 31, 29, 29);
            tile(p, r, colors[i]);
            symbol(p, r, QString::fromUtf8(marks[i]), 12);
        }
        save(img, QStringLiteral("launcher/various.png"));
    }
}

// One 48-px button per hub entry, coloured by its group (vehicle, converter or tool) and saved
// under hub/ with the entry's name.
void hub() {
    const QColor vehicle(40, 110, 200), converter(50, 160, 90), tool(230, 140, 30);
    struct Icon {
        const char* name;
        const char* mark;
        QColor color;
    } icons[] = {
        {"bPS", "mph", vehicle},          {"bFIC", "lb/h", vehicle},
        {"bHPG", "HP+", vehicle},         {"bFIV", "cc", converter},
        {"bSP", "RPM", vehicle},          {"bFIFC", "MAP", vehicle},
        {"bET", "1/4", vehicle},          {"bPR", "psi", converter},
        {"bVEC", "VE", vehicle},          {"bTC", "°C", converter},
        {"bTime", "h:m", converter},      {"bMass", "kg", converter},
        {"bVelocity", "km/h", converter}, {"bDistance", "km", converter},
        {"bFM", "kg/s", converter},       {"bWO", "ET", vehicle},
        {"bVol", "L", converter},         {"bDim", "DIM", converter},
        {"bHeaderD", "Ø", vehicle},       {"bPercentage", "%", converter},
        {"bRingS", "◯", converter},       {"bGPSCoord", "N/E", tool},
        {"bPassCalc", "***", tool},       {"bMaritime", "IMO", tool},
        {"bPrayerTimes", "☾", tool},      {"bIPConverter", "IP", tool},
    };
    for (const Icon& i : icons) {
        QImage img = canvas(48, 48);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRectF r(2, 2, 44, 44);
        tile(p, r, i.color);
        const QString mark = QString::fromUtf8(i.mark);
        // Shorter marks get larger text: up to 2 characters 20 px, 3 characters 15 px, longer ones
        // 12 px, so km/h with 4 gets 12. Sizes count UTF-16 units, so °C counts 2.
        symbol(p, r, mark, mark.size() <= 2 ? 20 : (mark.size() == 3 ? 15 : 12));
        save(img, QStringLiteral("hub/%1.png").arg(QLatin1String(i.name)));
    }
}

// Two 32-px window icons; their names already include the folder.
void icons() {
    struct Icon {
        const char* name;
        const char* mark;
        QColor color;
    } list[] = {{"icons/quilvane.png", "Q", QColor(40, 110, 200)},
                {"icons/hub.png", "V", QColor(50, 160, 90)}};
    for (const Icon& i : list) {
        QImage img = canvas(32, 32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        tile(p, QRectF(1, 1, 30, 30), i.color);
        symbol(p, QRectF(1, 1, 30, 30), QString::fromLatin1(i.mark), 20);
        save(img, QString::fromLatin1(i.name));
    }
}

// The About banner: sky over a road, a dashed centre line, the car, and two lines of text.
void about() {
    QImage img = canvas(304, 155);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 155);
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(0.65, QColor(150, 195, 235));
    // The stops at 0.65 and 0.66 turn the sky gradient almost sharply into the grey road.
    sky.setColorAt(0.66, QColor(70, 70, 75));
    sky.setColorAt(1, QColor(45, 45, 50));
    p.fillRect(img.rect(), sky);
    p.setPen(QPen(QColor(240, 220, 90), 3, Qt::DashLine));
    p.drawLine(0, 132, 304, 132);
    car(p, QRectF(150, 62, 130, 78), QColor(200, 40, 40));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(12, 12, 200, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quilvane"));
    f.setPixelSize(12);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(14, 50, 200, 20), Qt::AlignLeft, QStringLiteral("calculations for the road"));
    save(img, QStringLiteral("about/about.png"));
}

// A double-headed arrow. Each head is two 7-px strokes turned 25 degrees either side of the line.
// The strokes start at b with the line reversed, then at a with it forward, so they point back
// along the shaft.
void arrow(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    const QLineF line(b, a);
    for (int s : {-25, 25}) {
        QLineF head = line;
        head.setLength(7);
        head.setAngle(line.angle() + s);
        p.drawLine(head);
    }
    QLineF back(a, b);
    for (int s : {-25, 25}) {
        QLineF head = back;
        head.setLength(7);
        head.setAngle(back.angle() + s);
        p.drawLine(head);
    }
}

// A parcel drawn with length, height and width arrows, saved as a JPEG.
void dimWeight() {
    QImage img = canvas(200, 160, QColor(250, 250, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A parcel in perspective with its three dimensions.
    const QPointF a(40, 60), b(130, 60), c(160, 35), d(70, 35), e(40, 130), f(130, 130),
        g(160, 105);
    p.setPen(QPen(QColor(120, 80, 40), 1.5));
    p.setBrush(QColor(205, 160, 105));
    p.drawPolygon(QPolygonF({a, b, f, e}));
    p.setBrush(QColor(225, 185, 130));
    p.drawPolygon(QPolygonF({a, d, c, b}));
    p.setBrush(QColor(180, 135, 85));
    p.drawPolygon(QPolygonF({b, c, g, f}));
    p.setPen(QPen(QColor(200, 60, 40), 2));
    p.drawLine(QPointF(85, 60), QPointF(85, 130));
    p.setPen(QPen(QColor(30, 60, 140), 1.4));
    arrow(p, QPointF(40, 145), QPointF(130, 145));
    arrow(p, QPointF(172, 105), QPointF(172, 35));
    arrow(p, QPointF(26, 55), QPointF(56, 30));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(30, 60, 140));
    p.drawText(QRectF(70, 146, 40, 14), Qt::AlignCenter, QStringLiteral("L"));
    p.drawText(QRectF(176, 62, 20, 14), Qt::AlignCenter, QStringLiteral("H"));
    p.drawText(QRectF(14, 24, 20, 14), Qt::AlignCenter, QStringLiteral("W"));
    // Converted to RGB32 first because JPEG stores no alpha; the canvas was filled opaque, so
    // nothing is lost.
    save(img.convertToFormat(QImage::Format_RGB32), QStringLiteral("converters/dimweight.jpg"),
         "JPG", 90);
}

void dimCalc() {
    // A calculator key pad for the dimensional-weight button.
    QImage img = canvas(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, QRectF(4, 2, 40, 44), QColor(70, 80, 95));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 230, 200));
    p.drawRoundedRect(QRectF(9, 7, 30, 10), 2, 2);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 2 && c == 2 ? QColor(230, 140, 30) : QColor(235, 235, 240));
            // Keys on an 11-px pitch across and 8 px down, below the display; the bottom-right
            // key, r = 2 and c = 2, is orange.
            p.drawRoundedRect(QRectF(9 + c * 11, 21 + r * 8, 8, 6), 1.5, 1.5);
        }
    }
    save(img, QStringLiteral("converters/dimcalc.png"));
}

void timeZone() {
    // A globe with a meridian, for the settings window's time-zone button.
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(6, 6), 9);
    g.setColorAt(0, QColor(120, 190, 250));
    g.setColorAt(1, QColor(30, 100, 190));
    p.setPen(QPen(QColor(20, 60, 120), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    // The narrow ellipse stands for a meridian and the horizontal line for the equator; the orange
    // line is drawn last, on top.
    p.drawEllipse(QRectF(5, 1, 6, 14));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.setPen(QPen(QColor(230, 140, 30), 1.6));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    save(img, QStringLiteral("tools/timezone.png"));
}

// The maritime picture: a gradient from sky to sea, eight rows of waves, and a translucent
// container ship.
void maritime() {
    QImage img = canvas(515, 430);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sea(0, 0, 0, 430);
    sea.setColorAt(0, QColor(214, 232, 246));
    sea.setColorAt(0.55, QColor(190, 218, 240));
    sea.setColorAt(1, QColor(120, 170, 210));
    p.fillRect(img.rect(), sea);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    for (int row = 0; row < 8; ++row) {
        QPainterPath wave;
        // Wave rows start at y = 250, 22 px apart. Each 40-px step is one crest 6 px up and one
        // trough 6 px down. The last step starts at x = 480 and ends at 520, past the 515-px edge,
        // where the painter clips it.
        const qreal y = 250 + row * 22;
        wave.moveTo(0, y);
        for (int x = 0; x <= 515; x += 40) {
            wave.quadTo(x + 10, y - 6, x + 20, y);
            wave.quadTo(x + 30, y + 6, x + 40, y);
        }
        p.drawPath(wave);
    }
    // A container ship.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 90, 160));
    QPolygonF hull({QPointF(300, 232), QPointF(500, 232), QPointF(485, 256), QPointF(318, 256)});
    p.drawPolygon(hull);
    const QColor boxes[] = {QColor(200, 70, 60, 150), QColor(70, 130, 190, 150),
                            QColor(230, 170, 50, 150)};
    for (int i = 0; i < 7; ++i) {
        p.setBrush(boxes[i % 3]);
        // Odd containers are 10 px taller and start 10 px higher, so every box ends at y = 232,
        // the top of the hull.
        p.drawRect(QRectF(318 + i * 20, 214 - (i % 2) * 10, 18, 18 + (i % 2) * 10));
    }
    p.setBrush(QColor(240, 240, 240, 170));
    p.drawRect(QRectF(462, 196, 22, 36));
    save(img, QStringLiteral("tools/maritime.png"));
}

}  // namespace

// Draws every picture in turn; the calls share only the out folder, so their order sets just the
// order of the printed paths.
int main(int argc, char** argv) {
    // With no display, the offscreen platform lets the application start; a platform already
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QApplication must exist before fonts are used to draw text.
    QApplication app(argc, argv);
    // The first argument names the output folder, read in the local 8-bit encoding; with no
    // argument it is resources, relative to the working folder.
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    launcher();
    hub();
    icons();
    about();
    dimWeight();
    dimCalc();
    timeZone();
    maritime();
    return 0;
}
