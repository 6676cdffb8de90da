#pragma once

#include <string>

// Social sharing and the newsletter through the host.
class ViralX {
public:
    static void viralShare(const std::string& text1, const std::string& text2,
                           const std::string& text3);
    static void viralNewsletter();
};
