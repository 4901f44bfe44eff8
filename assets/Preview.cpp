/*
 * Builds preview pictures of the skin: a mock main window, a sheet of every stone set and a sheet
 * of enlarged button faces. mainWindow paints onto one canvas in this order: the stretched frame
 * pieces with a sample board, the title, the command buttons, the score and the colour counts. The
 * board is a deterministic fill driven by Shading::grain, and its largest one-colour group is then
 * marked by raising its codes. The lower panel controls are placed from the bottom edge, so they
 * move with the client height.
 */
#include "Preview.h"

#include "CommandButton.h"
#include "Palette.h"
#include "Shading.h"
#include "SkinPainter.h"
#include "StoneSets.h"
#include "TitleButtons.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace Preview {

namespace {

// Board is indexed [column][row], with row 0 at the top.
constexpr int BoardColumns = 23;
constexpr int BoardRows = 15;
constexpr int PanelDesignHeight = 452; // lower panel controls keep their distance to the bottom
constexpr int Empty = 0;

using Board = std::array<std::array<int, BoardRows>, BoardColumns>; // cell codes, 0 empty

// The cells of the group of one colour that contains `start`.
std::vector<std::pair<int, int>> groupAt(const Board& board, std::pair<int, int> start)
{
    // The group takes the start cell's code, so an empty start yields the connected empty cells.
    const int colour = board[start.first][start.second];
    std::vector<std::pair<int, int>> group;
    std::vector<std::pair<int, int>> todo = {start};
    while (!todo.empty()) {
        const auto [column, row] = todo.back();
        todo.pop_back();
        const bool inside = column >= 0 && column < BoardColumns && row >= 0 && row < BoardRows;
        // This is a depth-first fill with an explicit stack. Neighbours are pushed unchecked and
        // filtered here: cells off the board, of another colour or already taken are dropped. The
        // count scans the whole group each time, so the cost grows with the square of the group
        // size.
        if (!inside || board[column][row] != colour || std::ranges::count(group, std::pair(column, row)) > 0)
            continue;
        group.emplace_back(column, row);
        todo.insert(todo.end(), {{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}});
    }
    return group;
}

std::pair<int, int> largestGroupStart(const Board& board)
{
    std::pair<int, int> best{0, BoardRows - 1};
    std::size_t bestSize = 0;
    for (int column = 0; column < BoardColumns; ++column)
        for (int row = 0; row < BoardRows; ++row)
            if (const std::size_t size = groupAt(board, {column, row}).size();
                board[column][row] != Empty && size > bestSize) {
                best = {column, row};
                bestSize = size;
            }
    return best;
}

void highlightGroup(Board& board, std::pair<int, int> start)
{
    for (const auto& [column, row] : groupAt(board, start))
        board[column][row] += 5;
}

// A game in progress: columns partly cleared from the top, one group of the clicked stone highlighted.
Board sampleBoard()
{
    Board board{};
    for (int column = 0; column < BoardColumns; ++column) {
        // |grain| * 5, truncated, clears 0 to 4 rows, and 5 only at a grain of exactly ±1.
        const int cleared = static_cast<int>(std::abs(Shading::grain(column + 900)) * 5);
        // (grain + 1) * 2.5 lies in 0..5, and truncation with % 5 maps it to 0..4, giving codes
        // 1..5. A grain of 0.2 gives 3.0, so code 4.
        for (int row = 0; row < BoardRows; ++row)
            board[column][row] =
                row < cleared ? Empty : 1 + static_cast<int>((Shading::grain(column * 97 + row) + 1.0) * 2.5) % 5;
    }
    highlightGroup(board, largestGroupStart(board));
    return board;
}

QImage boardImage()
{
    QImage image(BoardColumns * StoneSize, BoardRows * StoneSize, QImage::Format_RGB32);
    // Empty cells draw nothing, so the black fill shows through them.
    image.fill(Qt::black);
    QPainter painter(&image);
    const Board board = sampleBoard();
    for (int column = 0; column < BoardColumns; ++column)
        for (int row = 0; row < BoardRows; ++row)
            if (board[column][row] != Empty)
                painter.drawImage(column * StoneSize, row * StoneSize,
                                  stoneImage(StoneStyle::Spheres, board[column][row]));
    return image;
}

QFont font(const QString& family, int pixels, bool bold)
{
    QFont result(family);
    result.setPixelSize(pixels);
    result.setBold(bold);
    return result;
}

// Text with the program's shadow effect: the shadow one pixel down and right, the text over it.
void shadowedText(QPainter& painter, const QRect& box, int flags, const QString& text, const QColor& colour,
                  const QColor& shadow)
{
    painter.setPen(shadow);
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

void paintFrame(QPainter& painter, QSize client)
{
    // This is the client height minus the 100-row header and the 27-row foot: a client 584 pixels
    // high leaves 457 rows for the panel and board.
    const int panelHeight = client.height() - 100 - 27;
    painter.drawImage(0, 0, SkinPainter::upperCorner());
    // Header and foot start right of their corners, which are 27 and 60 pixels wide, and fill the
    // rest of the width. A QRect target makes drawImage scale the picture.
    painter.drawImage(QRect(27, 0, client.width() - 27, 100), SkinPainter::header());
    painter.drawImage(QRect(0, 100, 154, panelHeight), SkinPainter::sidePanel());
    painter.drawImage(0, client.height() - 27, SkinPainter::lowerCorner());
    painter.drawImage(QRect(60, client.height() - 27, client.width() - 60, 27), SkinPainter::foot());
    // The board image, built at its cell size, is scaled into the area right of the side panel.
    painter.drawImage(QRect(154, 100, client.width() - 154, panelHeight), boardImage());
}

void paintTitle(QPainter& painter, int width)
{
    // Puts the title at design column 232 of a 557-pixel header, scaled to the actual width: a
    // width of 584 gives 259, and 1141 gives 491.
    const int left = static_cast<int>(std::lround((width - 27) / 557.0 * 232)) + 27;
    painter.setFont(font(u"Quicksand"_s, 19, true));
    shadowedText(painter, QRect(left, 39, 148, 23), Qt::AlignLeft | Qt::AlignTop, u"Tavelin"_s, Qt::black,
                 QColor(192, 192, 192));
    const std::pair<TitleSymbol, int> buttons[] = {
        {TitleSymbol::Minimize, 44}, {TitleSymbol::Maximize, 29}, {TitleSymbol::Close, 14}};
    // Each title button sits at a fixed distance from the right edge and shows its unpressed face.
    for (const auto& [symbol, fromRight] : buttons)
        painter.drawImage(width - fromRight, TitleButtons::Top, TitleButtons::face(symbol, false));
}

void paintCommandButtons(QPainter& painter)
{
    struct Button {
        int y;
        QString caption;
        ButtonState state;
    };
    const Button buttons[] = {
        {0, u"&neues Spielfeld"_s, ButtonState::Normal},    {40, u"&Rückgängig"_s, ButtonState::Marked},
        {80, u"&Bestenliste"_s, ButtonState::Pressed},      {120, u"&Info"_s, ButtonState::Normal},
        {150, u"&Programmhinweise"_s, ButtonState::Normal}, {190, u"Beenden"_s, ButtonState::Normal}};
    painter.setFont(font(u"Liberation Sans"_s, 12, true));
    for (const Button& button : buttons) {
        // Button offsets count from row 100, the top of the side panel.
        const QRect box(0, 100 + button.y, CommandButton::Width, CommandButton::Height);
        painter.drawImage(box.topLeft(), CommandButton::face(button.state));
        const bool marked = button.state == ButtonState::Marked;
        // The caption starts 25 pixels in. TextShowMnemonic underlines the letter after & instead
        // of printing the &, so Beenden has no underline. The marked button switches to cyan text
        // over a black shadow.
        shadowedText(painter, box.adjusted(25, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                     button.caption, marked ? QColor(0, 255, 255) : Qt::black,
                     marked ? Qt::black : QColor(192, 192, 192));
    }
}

void paintScore(QPainter& painter, int top)
{
    painter.setPen(Palette::Ember);
    painter.setFont(font(u"Liberation Sans"_s, 35, false));
    // The addends and their sum, 1436 + 28 = 1464, are drawn right-aligned in the same 100-pixel
    // column.
    painter.drawText(QRect(45, top + 222, 100, 41), Qt::AlignRight | Qt::AlignTop, u"1436"_s);
    painter.drawText(QRect(45, top + 267, 100, 41), Qt::AlignRight | Qt::AlignTop, u"28"_s);
    painter.setFont(font(u"Liberation Sans"_s, 27, true));
    painter.drawText(QRect(27, top + 267, 16, 32), Qt::AlignLeft | Qt::AlignTop, u"+"_s);
    painter.setFont(font(u"Liberation Sans"_s, 35, true));
    painter.drawText(QRect(45, top + 320, 100, 42), Qt::AlignRight | Qt::AlignTop, u"1464"_s);
    // A white line over a grey one two rows lower forms the rule between the addends and the
    // total.
    painter.fillRect(27, top + 316, 122, 1, QColor(255, 255, 255));
    painter.fillRect(27, top + 318, 122, 1, QColor(128, 128, 128));
}

void paintColourCounts(QPainter& painter, int top)
{
    const QPoint pictures[] = {{20, 382}, {82, 382}, {20, 403}, {82, 403}, {20, 424}};
    const int counts[] = {61, 58, 64, 55, 49};
    painter.setFont(font(u"Liberation Sans"_s, 13, true));
    // Smooth scaling is on only for the 16 × 16 stone thumbnails and is turned off after the loop,
    // so later drawing is not affected.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int colour = 0; colour < 5; ++colour) {
        const QPoint at = pictures[colour] + QPoint(0, top);
        painter.drawImage(QRect(at, QSize(16, 16)), stoneImage(StoneStyle::Spheres, colour + 1));
        painter.setPen(Palette::Ember);
        painter.drawText(QRect(at.x() + 20, at.y() - 1, 40, 16), Qt::AlignRight | Qt::AlignTop,
                         QString::number(counts[colour]));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setFont(font(u"DejaVu Sans"_s, 20, false));
    // Two glyphs sit in the row of the fifth stone, right of its count, drawn with the same shadow
    // look as the buttons.
    shadowedText(painter, QRect(80, top + 424, 28, 20), Qt::AlignCenter, QString(QChar(0x261C)), Qt::black,
                 QColor(192, 192, 192));
    shadowedText(painter, QRect(107, top + 424, 28, 20), Qt::AlignCenter, QString(QChar(0x261E)), Qt::black,
                 QColor(192, 192, 192));
}

QImage enlarged(const QImage& image, int factor)
{
    // FastTransformation repeats each pixel as a factor × factor block, so the pixels stay sharp
    // for inspection.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QImage mainWindow(QSize client)
{
    QImage image(client, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintFrame(painter, client);
    paintTitle(painter, client.width());
    paintCommandButtons(painter);
    // This equals the client height minus 479. At a height of 579 (header, 452 design rows and
    // foot) the controls start at 100, and each added row moves them one row down.
    const int lowerControlsTop = 100 + client.height() - 127 - PanelDesignHeight;
    paintScore(painter, lowerControlsTop);
    paintColourCounts(painter, lowerControlsTop);
    return image;
}

QImage stoneSheet()
{
    constexpr int Gap = 8;
    // Each set gets a 20-pixel label line, the stone at its own size, a gap, the stone enlarged
    // three times, and two gaps.
    constexpr int Row = 20 + StoneSize + Gap + 3 * StoneSize + 2 * Gap;
    // Each stone column is as wide as the enlarged stone plus a gap, with one more gap at the
    // right.
    QImage image(StoneFileCount * (3 * StoneSize + Gap) + Gap, static_cast<int>(StoneSets.size()) * Row,
                 QImage::Format_RGB32);
    image.fill(QColor(40, 40, 40));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(font(u"Liberation Sans"_s, 14, true));
    for (std::size_t set = 0; set < StoneSets.size(); ++set) {
        const int top = static_cast<int>(set) * Row;
        painter.drawText(Gap, top + 16, QString::fromLatin1(StoneSets[set].folder));
        for (int number = 1; number <= StoneFileCount; ++number) {
            const QImage stone = stoneImage(StoneSets[set].style, number);
            const int left = Gap + (number - 1) * (3 * StoneSize + Gap);
            painter.drawImage(left, top + 20, stone);
            painter.drawImage(left, top + 20 + StoneSize + Gap, enlarged(stone, 3));
        }
    }
    return image;
}

QImage buttonSheet()
{
    constexpr int Factor = 4;
    const QImage faces[] = {CommandButton::face(ButtonState::Normal), CommandButton::face(ButtonState::Marked),
                            CommandButton::face(ButtonState::Pressed), CommandButton::mask()};
    const QImage symbols[] = {TitleButtons::face(TitleSymbol::Minimize, false),
                              TitleButtons::face(TitleSymbol::Minimize, true),
                              TitleButtons::face(TitleSymbol::Maximize, false),
                              TitleButtons::face(TitleSymbol::Maximize, true),
                              TitleButtons::face(TitleSymbol::Close, false),
                              TitleButtons::face(TitleSymbol::Close, true),
                              TitleButtons::mask()};
    // Each of the four command faces, enlarged 4×, gets its own row with 8 pixels below it. The
    // seven title images then share one row beneath them.
    const int rowHeight = CommandButton::Height * Factor + 8;
    QImage image(CommandButton::Width * Factor, rowHeight * 4 + TitleButtons::Size * Factor, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    for (int index = 0; index < 4; ++index)
        painter.drawImage(0, index * rowHeight, enlarged(faces[index], Factor));
    for (int index = 0; index < 7; ++index)
        painter.drawImage(index * (TitleButtons::Size * Factor + 8), 4 * rowHeight, enlarged(symbols[index], Factor));
    return image;
}

} // namespace Preview
