// A caption at a fixed place on a menu screen, plain or highlighted.
#pragma once

#include <string>

class Button {
public:
    Button(const char* caption, int x, int y);
    virtual void Draw() = 0;
    virtual ~Button() = default;

    int GetX() const { return x; }
    int GetY() const { return y; }
    const char* GetCaption() const { return caption.c_str(); }
    bool IsHighlighted() const { return highlighted; }
    void SetHighlighted(bool flag) { highlighted = flag; }

private:
    int x;
    int y;
    std::string caption;
    bool highlighted = false;
};
