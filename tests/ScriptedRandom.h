#pragma once

#include "Random.h"

#include <QList>

#include <deque>
#include <map>

// Draws from a script, so a test decides every roll. Each range has its own queue; when a
// queue runs dry the draw is the one that makes nothing happen: no "one in ten" (0 of 10),
// no find (the highest of 100), the first of anything else.
class ScriptedRandom final : public RandomSource
{
public:
    void Queue(int n, std::initializer_list<int> draws) { m_draws[n].insert(m_draws[n].end(), draws); }

    int Random(int n) override
    {
        asked.append(n);
        std::deque<int> &queue = m_draws[n];
        if (queue.empty())
            return n == 100 ? n - 1 : 0;
        const int draw = queue.front();
        queue.pop_front();
        return draw;
    }
    void Randomize() override { ++reseeded; }

    [[nodiscard]] bool AllDrawn() const
    {
        for (const auto &[n, queue] : m_draws)
            if (!queue.empty())
                return false;
        return true;
    }

    QList<int> asked; // the range of every draw, in order
    int reseeded = 0;

private:
    std::map<int, std::deque<int>> m_draws;
};
