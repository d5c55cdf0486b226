#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cordial::Platform {

class Host;

/// The auction that is asked for a bid before the mediation loads an ad.
class HeaderBiddingService {
public:
    struct Request {
        enum class Kind { Banner, Interstitial, Video };

        Kind kind = Kind::Banner;
        std::string slotId;
        int width = 0;  ///< An interstitial has no size.
        int height = 0;
        std::string mediation;  ///< Who will be handed the bid.

        bool operator==(const Request&) const = default;
    };

    /// Gets the bid, or else the error, as a text that only the mediation reads. Always called, on a later tick.
    using Done = std::function<void(bool isSuccess, const std::string& answer)>;

    virtual ~HeaderBiddingService() = default;

    static std::shared_ptr<HeaderBiddingService> CreateDefault(Host& host);

    virtual void Initialize(const std::string& appId) = 0;
    virtual void RequestBid(const Request& request, Done done) = 0;
};

/// Stands in for the auction, with a bid of nothing.
class LocalHeaderBidding final : public HeaderBiddingService {
public:
    explicit LocalHeaderBidding(Host& host) : host(host) {}

    void Initialize(const std::string& id) override { appId = id; }
    void RequestBid(const Request& request, Done done) override;

    // For a test to make it late, or make it fail.
    double delaySeconds = 0;
    bool fails = false;

    std::string appId;
    std::vector<Request> requests;

private:
    Host& host;
};

}  // namespace Cordial::Platform
