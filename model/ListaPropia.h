// Removal from an owning list (std::vector<std::unique_ptr<T>>) by the plain
// pointer the rest of the model holds.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// Removes and deletes one object of an owning list; nothing when absent.
template <class T>
void Borra(std::vector<std::unique_ptr<T>>& lista, const T* objeto)
{
    auto it = std::find_if(lista.begin(), lista.end(), [objeto](const auto& p) { return p.get() == objeto; });
    if (it != lista.end())
        lista.erase(it);
}
