// Cursors by the framework's numbers, and the wait cursor of long commands.
#pragma once

#include <QCursor>

#include <string>

constexpr int IDC_ARROW = 32512;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_HAND = 32649;
constexpr int IDC_ZOOM = 1;   // a magnifying glass, drawn by the layer

// The cursor for one of the ids above (the arrow for any other).
QCursor CargaCursor(int id);
// A cursor drawn from an embedded picture (":/..."), 32 x 32, with its hot
// spot; the arrow when the picture is missing.
QCursor CargaCursor(const std::string& imagen, int x, int y);

// While alive the whole application shows the wait cursor.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();   // shows the wait cursor again after a message box
};
