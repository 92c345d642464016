#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ember {
class Node;
}
struct NativeAdViewBinder;

/// Our stand-in for the advertising network's native-ad client, a module this platform lacks.
/// Its network is a single answer that every load gets at once; whoever drives the game sets it
/// (by default there is no advertisement to give).
class NativeAdClient {
public:
    /// The result codes: an advertisement came, or there is none to give.
    static constexpr int RESULT_OK = 200;
    static constexpr int RESULT_NO_ADVERTISEMENT = 204;

    /// What the network answers a load with; with RESULT_OK the texts and picture are the
    /// advertisement.
    struct Answer {
        int resultCode = RESULT_NO_ADVERTISEMENT;
        std::string message = "no advertisement on this platform";
        std::string advertiser;
        std::string longText;
        std::string image;
    };
    using LoadCallback = std::function<void(int resultCode, const std::string& message)>;

    /// A client of the network's spot, identified by the application's key.
    NativeAdClient(std::string apiKey, std::string spotId);

    const std::string& getApiKey() const { return apiKey; }
    const std::string& getSpotId() const { return spotId; }
    /// Asks for an advertisement; the callback gets the answer's code and message.
    void load(const LoadCallback& callback);
    /// Whether the last load brought an advertisement.
    bool isLoaded() const { return advertisement.has_value(); }
    /// Draws the loaded advertisement into the widget's views that the binder names (direct
    /// children: labels get the texts, the image view the picture). Before a successful load, or
    /// for a view the widget lacks, one log line and nothing drawn.
    void render(ember::Node* widget, const NativeAdViewBinder& binder) const;

    /// The answer of every later load; Answer{} brings back the default.
    static void setAnswer(Answer replacement);

private:
    std::string apiKey;
    std::string spotId;
    std::optional<Answer> advertisement;
};
